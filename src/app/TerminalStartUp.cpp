/*
 * Decides which commands stay in the terminal and runs them with only the core library. Their
 * answers go through a device that writes straight to descriptor 1 and keeps the first failure.
 * runWithoutWindow checks descriptor 1 before the application object exists, installs the data
 * folder's language and dispatches to the commands. Each answer on standard output ends through
 * endStandardOutput, which turns an undelivered answer into exit code 1. Commands that need
 * windows go through runWindowsPart, which looks up the entry of a separately loaded part and
 * hands it the original arguments.
 */
#include "app/TerminalStartUp.h"

#include "app/DataLocation.h"
#include "app/TerminalCommands.h"
#include "core/FileIo.h"
#include "core/ProgramParts.h"
#include "core/Clock.h"
#include "core/ProgramLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <fcntl.h>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <string>
#include <vector>

namespace velmora {

bool answersInTerminal(CommandAction action)
{
    switch (action) {
    case CommandAction::Help:
    case CommandAction::Version:
    case CommandAction::Today:
    case CommandAction::Table:
    case CommandAction::Calendar:
    case CommandAction::Error:
        return true;
    case CommandAction::ExportProfiles: // reads the pictures
    case CommandAction::Window:
        return false;
    }
    // Reached only for a value outside the enum's cases.
    return false;
}

StandardOutput::StandardOutput()
{
    // Unbuffered makes each write from the text stream go straight to writeData. A standard output
    // that was closed at start is marked EBADF, so the answer counts as lost even though /dev/null
    // absorbed it.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (standardOutputWasClosed())
        failure_ = EBADF;
}

bool StandardOutput::standardOutputWasClosed()
{
    // Looked at once, before anything opened could take descriptor 1: a
    // file opened later would otherwise receive the answer. It then leads
    // to /dev/null, and the answer counts as not given.
    static const bool closed = [] {
        // Only EBADF from F_GETFD counts as closed; any other failure leaves descriptor 1 alone.
        // Because 1 is then the lowest free descriptor, open normally returns 1 itself; otherwise
        // the new descriptor is duplicated onto 1 and closed. A failed open still reports closed.
        if (::fcntl(STDOUT_FILENO, F_GETFD) >= 0 || errno != EBADF)
            return false;
        const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (fd >= 0 && fd != STDOUT_FILENO) {
            ::dup2(fd, STDOUT_FILENO);
            ::close(fd);
        }
        return true;
    }();
    return closed;
}

qint64 StandardOutput::writeData(const char* data, qint64 size)
{
    qint64 done = 0;
    // Loops over partial writes. EINTR retries the same piece, a zero-byte write counts as ENOSPC,
    // and only the first failure's code and text are kept.
    while (done < size) {
        const ssize_t n = ::write(STDOUT_FILENO, data + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (failure_ == 0) {
                failure_ = n < 0 ? errno : ENOSPC;
                setErrorString(systemErrorText(failure_));
            }
            return -1;
        }
        done += n;
    }
    return done;
}

int endStandardOutput(StandardOutput& device, QTextStream& out, QTextStream& err, int code)
{
    out.flush();
    // The first failure found wins: the device's own error, else a bad stream status as EIO, else
    // an error from closing descriptor 1. EBADF from that close is ignored.
    int error = device.failure();
    if (error == 0 && out.status() != QTextStream::Ok)
        error = EIO;
    // Some file systems report a failed write only when the file is closed.
    if (error == 0 && ::close(STDOUT_FILENO) != 0 && errno != EBADF)
        error = errno;
    // A command that failed has said why already.
    if (error == 0 || code != 0)
        return error == 0 ? code : std::max(code, 1);
    // Reached only when output failed but the command itself succeeded. For example, code 0 with a
    // full disk prints this line and returns 1, while a command that returned 2 keeps 2 and prints
    // nothing more.
    err << QCoreApplication::translate("velmora::TerminalStartUp", "velmora: ответ не выведен в стандартный вывод: %1")
               .arg(systemErrorText(error))
        << '\n';
    err.flush();
    return 1;
}

void installCommandLineLanguage(const CommandLine& commandLine)
{
    // The data folder is resolved as the commands resolve it, so the language comes from the same
    // folder they read.
    const DataLocation location = resolveDataLocation(commandLine.dataDir, QCoreApplication::applicationDirPath());
    installProgramLanguage(languageFor(readLanguageChoice(location.folder)));
}

int runWithoutWindow(int argc, char** argv, const CommandLine& parsed, const Clock& clock)
{
    // The arguments as given: the application object may take some out.
    std::vector<char*> arguments(argv, argv + argc);
    // Called before QCoreApplication exists, so nothing opened during start-up can take descriptor
    // 1 first; later calls return the stored result.
    StandardOutput::standardOutputWasClosed();
    QCoreApplication core(argc, argv);
    installCommandLineLanguage(parsed);
    // A mistake was put in words before the language was known.
    const CommandLine commandLine = parsed.action == CommandAction::Error
        ? parseProgramArguments(static_cast<int>(arguments.size()), arguments.data())
        : parsed;
    StandardOutput output;
    QTextStream out(&output);
    QTextStream err(stderr);
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    switch (commandLine.action) {
    case CommandAction::Help:
        out << commandLineHelp(name);
        return endStandardOutput(output, out, err, 0);
    case CommandAction::Version:
        out << versionText();
        return endStandardOutput(output, out, err, 0);
    // A bad command line never touches standard output and returns kBadCommandLine directly;
    // Qt::endl flushes the message.
    case CommandAction::Error:
        err << name << ": " << commandLine.error << Qt::endl;
        return kBadCommandLine;
    case CommandAction::Today:
    case CommandAction::Table: {
        const DataLocation location =
            resolveDataLocation(commandLine.dataDir, QCoreApplication::applicationDirPath());
        const QDate today = clock.today();
        const int code = commandLine.action == CommandAction::Today
                             ? runToday(location.folder, commandLine.request, today, out, err)
                             : runTable(location.folder, commandLine.request, today, out, err);
        return endStandardOutput(output, out, err, code);
    }
    case CommandAction::Calendar: {
        const DataLocation location =
            resolveDataLocation(commandLine.dataDir, QCoreApplication::applicationDirPath());
        // The StandardOutput also serves as the calendar device, so the calendar bytes and the
        // text from out share descriptor 1. The stamp is the current UTC time.
        const int code = runCalendar(location.folder, commandLine.request, clock.today(),
                                     QDateTime::currentDateTimeUtc(), output, out, err);
        return endStandardOutput(output, out, err, code);
    }
    // These actions are not answered here and return 0.
    case CommandAction::ExportProfiles:
    case CommandAction::Window:
        break;
    }
    return 0;
}

int runWindowsPart(int argc, char** argv)
{
    const std::string path = programPartPath(kWindowsPartFile);
    std::string why;
    const auto entry = reinterpret_cast<WindowsPartEntry>(programPartEntry(path, kWindowsPartEntry, why));
    // The application object is made only for this failure, so the message can appear in the
    // person's language. The reason text is read in the local 8-bit encoding.
    if (!entry) {
        QCoreApplication core(argc, argv);
        installCommandLineLanguage(parseProgramArguments(argc, argv));
        const QString message = QCoreApplication::translate("velmora::TerminalStartUp",
                                                            "velmora: не загружается часть программы с окнами %1: %2")
                                    .arg(QFile::decodeName(path.c_str()), QString::fromLocal8Bit(why.c_str()));
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return 1;
    }
    // The original argc and argv are handed on untouched.
    return entry(argc, argv);
}

} // namespace velmora
