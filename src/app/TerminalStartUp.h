#pragma once
// The program's first steps, linked with Qt's core library alone: the
// commands that answer in the terminal run here, and everything that needs
// a window or Qt's image code is loaded from the windows part only then.
#include "app/CommandLine.h"

#include <QIODevice>

class QTextStream;

namespace velmora {

class Clock;

// Whether the command runs without loading the windows part: --help,
// --version, --today, --table, --ics and a bad command line.
bool answersInTerminal(CommandAction action);

// Installs the language of the data folder the command line names: the
// person's stored choice, else the locale's. Needs the application object.
void installCommandLineLanguage(const CommandLine& commandLine);

// Runs one of those commands, in that language. Creates only a QCoreApplication: no display is
// needed, and no data is created or changed.
int runWithoutWindow(int argc, char** argv, const CommandLine& commandLine, const Clock& clock);

// The standard output as a device: every byte written straight to the
// descriptor, and the system's reason of the first failed write kept.
class StandardOutput : public QIODevice {
public:
    StandardOutput();
    int failure() const { return failure_; }
    // True when the program started with its standard output closed (it
    // then leads to /dev/null). The first call decides.
    static bool standardOutputWasClosed();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    int failure_ = 0;
};

// Ends a command's answer: the standard output is flushed and closed, and a
// failure there (a full disk, a closed pipe) turns `code` into 1 with a line
// on the standard error, so an answer nobody received is not a success.
int endStandardOutput(StandardOutput& device, QTextStream& out, QTextStream& err, int code);

// Loads the windows part and hands it the whole command line; says on stderr
// why when it cannot be loaded.
int runWindowsPart(int argc, char** argv);

// The windows part's entry, as runWindowsPart looks it up.
inline constexpr char kWindowsPartEntry[] = "velmoraWindowsMain";
using WindowsPartEntry = int (*)(int argc, char** argv);

} // namespace velmora
