#include "app/TerminalStartUp.h"

#include "app/DataLocation.h"
#include "app/TerminalCommands.h"
#include "core/ProgramParts.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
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

int runWithoutWindow(int argc, char** argv, const CommandLine& commandLine, const Clock& clock)
{
    QCoreApplication core(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    switch (commandLine.action) {
    case CommandAction::Help:
        out << commandLineHelp(name);
        return 0;
    case CommandAction::Version:
        out << versionText();
        return 0;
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
        out.flush();
        err.flush();
        return code;
    }
    case CommandAction::Calendar: {
        const DataLocation location =
            resolveDataLocation(commandLine.dataDir, QCoreApplication::applicationDirPath());
        QFile calendar;
        calendar.open(stdout, QIODevice::WriteOnly);
        const int code = runCalendar(location.folder, commandLine.request, clock.today(),
                                     QDateTime::currentDateTimeUtc(), calendar, out, err);
        calendar.flush();
        out.flush();
        err.flush();
        return code;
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
