#include "app/CommandLine.h"
#include "app/DataLocation.h"
#include "app/ProfileExportCommand.h"
#include "app/SessionEnd.h"
#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "app/TerminalStartUp.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/DesktopOpener.h"
#include "platform/MessageBoxPrompter.h"
#include "platform/dbus/DbusNotifier.h"
#include "ui/DailyCompanion.h"
#include "ui/MainWindow.h"
#include "ui/Painters.h"
#include "ui/ProgramStyle.h"
#include "ui/ProgramWindows.h"

#include <QDir>
#include <QLocale>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <type_traits>

namespace {

int exportProfiles(int argc, char** argv, const velmora::CommandLine& options)
{
    QCoreApplication core(argc, argv);
    velmora::StandardOutput output;
    QTextStream out(&output);
    QTextStream err(stderr);
    const velmora::DataLocation location =
        velmora::resolveDataLocation(options.dataDir, QCoreApplication::applicationDirPath());
    return velmora::endStandardOutput(output, out, err,
                                      velmora::runExportProfiles(location.folder, options.request, out, err));
}

} // namespace

// The windows part of the program, loaded by the program file for the
// windows and for the commands that read pictures.
extern "C" __attribute__((visibility("default"))) int velmoraWindowsMain(int argc, char** argv)
{
    velmora::SystemClock clock;
    const velmora::CommandLine options = velmora::parseProgramArguments(argc, argv);
    if (options.action == velmora::CommandAction::ExportProfiles)
        return exportProfiles(argc, argv, options);
    if (options.action != velmora::CommandAction::Window)
        return velmora::runWithoutWindow(argc, argv, options, clock);
    if (!velmora::displayAvailable()) {
        std::fprintf(stderr, "%s\n", velmora::noDisplayMessage().toLocal8Bit().constData());
        return 1;
    }

    velmora::Application app(argc, argv);
    const velmora::DataLocation location =
        velmora::resolveDataLocation(options.dataDir, QCoreApplication::applicationDirPath());

    // A second copy on the same data would overwrite the first one's
    // profiles on close: it brings the first one forward and ends.
    velmora::SingleInstance instance(location.folder);
    if (!instance.claim())
        return 0;
    if (!instance.problem().isEmpty())
        std::fprintf(stderr, "velmora: защита от второго запуска отключена: %s\n",
                     instance.problem().toLocal8Bit().constData());

    // The title of the program (task bar, plain message boxes).
    QCoreApplication::setApplicationName(QStringLiteral("Velmora!!!"));
    // Closing the main window ends the program, even with the graph or
    // special-days window still open.
    QApplication::setQuitOnLastWindowClosed(false);
    velmora::installProgramStyle();
    // One face for every window, menus included: each further face costs
    // font loading at start-up.
    QApplication::setFont(velmora::uiFont(12));
    // Month and day names of the calendars, whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Standard buttons and dialogs in Russian too.
    velmora::installQtTranslations(app);
    velmora::setProgramIcon();

    velmora::MessageBoxPrompter prompter;
    // The per-user folder of an installed program is made on first start.
    if (location.mode != velmora::DataMode::Portable && !QDir().mkpath(location.folder)) {
        const QString message = velmora::dataFolderFailure(location.folder);
        std::fprintf(stderr, "velmora: %s\n", message.toLocal8Bit().constData());
        prompter.error(message);
        return 1;
    }

    velmora::DesktopOpener opener;
    auto windows = velmora::createWindows(location, prompter, opener, clock);
    QObject::connect(windows->mainWindow.get(), &velmora::MainWindow::programEnds, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    velmora::bringToFrontOnSecondStart(instance, windows->mainWindow.get());
    // Logging out, a shutdown or a closed terminal end the program as its
    // exit command does, so nothing in memory is lost.
    velmora::SessionEnd sessionEnd([form = windows->mainWindow.get()] { form->closeUnattended(); });
    velmora::quitAfterFirstPaintWhenAsked(windows->mainWindow.get());
    velmora::offerLargeIconSizesAfterFirstPaint(windows->mainWindow.get());
    // Reminders and the backup, calendar and date-change extras; shown
    // reminders wait until the window is on the screen.
    velmora::DbusNotifier notifier(QStringLiteral("Velmora"), QStringLiteral("velmora"),
                                   QApplication::windowIcon().pixmap(48, 48).toImage());
    auto* companion = new velmora::DailyCompanion(*windows->mainWindow, windows->specialDaysWindow, notifier, clock);
    velmora::showMainWindow(*windows);
    QTimer::singleShot(0, companion, velmora::reported([companion] { companion->showDueReminders(); }));
    const int code = app.exec();
    delete companion; // before the notifier it uses
    return code;
}

static_assert(std::is_same_v<decltype(&velmoraWindowsMain), velmora::WindowsPartEntry>,
              "the entry the program file looks up");
