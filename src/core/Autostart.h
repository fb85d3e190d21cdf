#pragma once
// The autostart entry "at logon": an XDG autostart desktop entry
// $XDG_CONFIG_HOME/autostart/<name>.desktop (default ~/.config).
#include <QString>

namespace velmora {

class Prompter;

inline const QString kRunValueName = QStringLiteral("Quendal5");

QString autostartFolderPath();
QString autostartEntryPath(const QString& valueName);

// True when a readable entry exists whose Exec line is not empty.
bool runValuePresent(const QString& valueName);

// Writes the entry that starts `programPath`. A folder that cannot be
// created shows "Ошибка работы с реестром Windows!" and returns false; a
// failed write of the entry throws IoError with the system's reason.
bool writeRunValue(const QString& valueName, const QString& programPath, Prompter& prompter);

// Deletes the entry. Returns whether it was deleted; a missing entry gives
// false without a message, a folder that cannot be reached shows the message.
bool deleteRunValue(const QString& valueName, Prompter& prompter);

// Quotes a path for an Exec line by the desktop-entry rules.
QString quoteExecArgument(const QString& path);
// Reverses quoteExecArgument for the first argument of an Exec value.
QString unquoteExecArgument(const QString& exec);

} // namespace velmora
