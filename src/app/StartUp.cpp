#include "app/StartUp.h"

#include "app/DataLocation.h"
#include "app/TerminalCommands.h"
#include "platform/Clock.h"
#include "ui/MainUnit.h"
#include "ui/ProgramWindows.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>
#include <QWidget>

#include <cstdio>

static void initProgramResources()
{
    Q_INIT_RESOURCE(velmora_app);
}

namespace velmora {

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
    case CommandAction::Calendar:
    case CommandAction::ExportProfiles: {
        const DataLocation location =
            resolveDataLocation(commandLine.dataDir, QCoreApplication::applicationDirPath());
        QFile calendar;
        calendar.open(stdout, QIODevice::WriteOnly);
        const int code = commandLine.action == CommandAction::Calendar
                             ? runCalendar(location.folder, commandLine.request, clock.today(),
                                           QDateTime::currentDateTimeUtc(), calendar, out, err)
                             : runExportProfiles(location.folder, commandLine.request, out, err);
        calendar.flush();
        out.flush();
        err.flush();
        return code;
    }
    case CommandAction::Window:
        break;
    }
    return 0;
}

bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString noDisplayMessage()
{
    return QStringLiteral("velmora: нет графического дисплея (не заданы DISPLAY и WAYLAND_DISPLAY), "
                          "окно открыть нельзя; справка: velmora --help");
}

QTranslator* installQtTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

void setProgramIcon()
{
    initProgramResources();
    // Rendered sizes rather than the SVG: no SVG plugin is needed at run time.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/velmora/icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

std::unique_ptr<ProgramWindows> createWindows(const DataLocation& location, Prompter& prompter,
                                              DocumentOpener& opener, const Clock& clock)
{
    auto windows = CreateProgramWindows(location.folder, prompter, opener, clock);
    windows->Form1->HelpFile = location.helpFile;
    return windows;
}

void bringToFront(QWidget* window)
{
    if (!window)
        return;
    // A modal dialog (the first profile, a question) is what the user has
    // to answer, so that one comes forward.
    QWidget* target = QApplication::activeModalWidget();
    if (!target)
        target = window;
    if (target->isMinimized())
        target->showNormal();
    target->show();
    target->raise();
    target->activateWindow();
}

} // namespace velmora
