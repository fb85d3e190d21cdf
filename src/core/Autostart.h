#pragma once
// The autostart entry "at logon": an XDG autostart desktop entry
// $XDG_CONFIG_HOME/autostart/<name>.desktop (default ~/.config).
#include <QString>

namespace velmora {

class Prompter;

inline const QString kAutostartEntryName = QStringLiteral("Quendal5");

QString autostartFolderPath();
QString autostartEntryPath(const QString& name);

// True when a readable entry exists whose Exec line is not empty.
bool autostartEntryPresent(const QString& name);

// Writes the entry that starts `programPath`. A folder that cannot be
// created shows a message naming the entry and the reason and returns
// false; a failed write of the entry throws IoError with the system's reason.
bool writeAutostartEntry(const QString& name, const QString& programPath, Prompter& prompter);

// Deletes the entry. Returns whether it was deleted; a missing entry gives
// false without a message, an entry that cannot be deleted shows a message
// naming it and the reason.
bool deleteAutostartEntry(const QString& name, Prompter& prompter);

// Removes temporary files of the entry left by a write that was killed.
void removeStaleAutostartTempFiles(const QString& name);

// Quotes a path for an Exec line by the desktop-entry rules.
QString quoteExecArgument(const QString& path);
// Reverses quoteExecArgument for the first argument of an Exec value.
QString unquoteExecArgument(const QString& exec);

} // namespace velmora
