#pragma once
// The program's first steps, linked with Qt's core library alone: the
// commands that answer in the terminal run here, and everything that needs
// a window or Qt's image code is loaded from the windows part only then.
#include "app/CommandLine.h"

namespace velmora {

class Clock;

// Whether the command runs without loading the windows part: --help,
// --version, --today, --table, --ics and a bad command line.
bool answersInTerminal(CommandAction action);

// Runs one of those commands. Creates only a QCoreApplication: no display is
// needed, and no data is created or changed.
int runWithoutWindow(int argc, char** argv, const CommandLine& commandLine, const Clock& clock);

// Loads the windows part and hands it the whole command line; says on stderr
// why when it cannot be loaded.
int runWindowsPart(int argc, char** argv);

// The windows part's entry, as runWindowsPart looks it up.
inline constexpr char kWindowsPartEntry[] = "velmoraWindowsMain";
using WindowsPartEntry = int (*)(int argc, char** argv);

} // namespace velmora
