#include "app/TerminalStartUp.h"

#include "app/DataLocation.h"
#include "app/TerminalCommands.h"
#include "core/FileIo.h"
#include "core/ProgramParts.h"
#include "core/Clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <string>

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
    return false;
}

StandardOutput::StandardOutput()
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 StandardOutput::writeData(const char* data, qint64 size)
{
    qint64 done = 0;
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
    int error = device.failure();
    if (error == 0 && out.status() != QTextStream::Ok)
        error = EIO;
    // Some file systems report a failed write only when the file is closed.
    if (error == 0 && ::close(STDOUT_FILENO) != 0 && errno != EBADF)
        error = errno;
    // A command that failed has said why already.
    if (error == 0 || code != 0)
        return error == 0 ? code : std::max(code, 1);
    err << "velmora: ответ не выведен в стандартный вывод: " << systemErrorText(error) << '\n';
    err.flush();
    return 1;
}

int runWithoutWindow(int argc, char** argv, const CommandLine& commandLine, const Clock& clock)
{
    QCoreApplication core(argc, argv);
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
        const int code = runCalendar(location.folder, commandLine.request, clock.today(),
                                     QDateTime::currentDateTimeUtc(), output, out, err);
        return endStandardOutput(output, out, err, code);
    }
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
    if (!entry) {
        std::fprintf(stderr, "velmora: не загружается часть программы с окнами %s: %s\n", path.c_str(), why.c_str());
        return 1;
    }
    return entry(argc, argv);
}

} // namespace velmora
