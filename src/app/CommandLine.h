#pragma once
// The program's command line. Read before any application object exists, so
// that the answers which need no window run without a display and without
// touching any data.
#include "app/TerminalCommands.h"

#include <QString>
#include <QStringList>

namespace velmora {

enum class CommandAction {
    Window,  // no terminal option: open the program
    Help,    // --help
    Version, // --version
    Today,   // --today
    Table,   // --table N
    Calendar,       // --ics DAYS
    ExportProfiles, // --export-profiles FILE
    Error,   // a bad command line
};

struct CommandLine {
    CommandAction action = CommandAction::Window;
    QString dataDir;         // --data-dir; empty: the usual place
    TerminalRequest request; // for --today and --table
    QString error;           // one line, for CommandAction::Error
};

// Exit code of a bad command line.
inline constexpr int kBadCommandLine = 2;

// `arguments` includes the program name first, as QCoreApplication::arguments().
CommandLine parseCommandLine(const QStringList& arguments);

// The version the About box shows.
QString programVersion();

// The text of --help and of --version.
QString commandLineHelp(const QString& programName);
QString versionText();

QStringList argumentList(int argc, char** argv);

// Text quoted from what was typed or read, fit to print as one terminal
// line: a control character (a line break, the ESC of an escape sequence)
// is shown as its code.
QString terminalText(const QString& text);

// The command line of the running program. An argument whose bytes are no
// text in the system's encoding is refused, naming its bytes: read as text
// it would name another file.
CommandLine parseProgramArguments(int argc, char** argv);

} // namespace velmora
