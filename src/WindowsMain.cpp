#include "app/CommandLine.h"
#include "app/DataLocation.h"
#include "app/ProfileExportCommand.h"
#include "app/SessionEnd.h"
#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "app/TerminalStartUp.h"
#include "platform/Application.h"
#include "core/Clock.h"
#include "core/ProgramLanguage.h"
#include "platform/DesktopOpener.h"
#include "platform/MessageBoxPrompter.h"
#include "platform/UnattendedEnd.h"
#include "platform/dbus/DbusNotifier.h"
#include "ui/DailyCompanion.h"
#include "ui/MainWindow.h"
#include "ui/Painters.h"
#include "ui/ProgramStyle.h"
#include "ui/ProgramWindows.h"

#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <type_traits>

namespace {

int exportProfiles(int argc, char** argv, const velmora::CommandLine& options)
{
    QCoreApplication core(argc, argv);
    velmora::installCommandLineLanguage(options);
    velmora::StandardOutput output;
    QTextStream out(&output);
    QTextStream err(stderr);
    const velmora::DataLocation location =
        velmora::resolveDataLocation(options.dataDir, QCoreApplication::applicationDirPath());
    return velmora::endStandardOutput(output, out, err,
                                      velmora::runExportProfiles(location.folder, options.request, out, err));
}

// The program is about to end: the notice is sent, and its answer awaited
// a short while so that it is not lost with the connection.
void notifyBeforeTheEnd(velmora::Notifier& notifier, const QString& text)
{
    constexpr int kLongestWaitMs = 2000;
    QEventLoop wait;
    QPointer<QEventLoop> waiting(&wait);
    auto answered = std::make_shared<bool>(false);
    notifier.notify(QStringLiteral("Velmora"), text, [answered, waiting](bool) {
        *answered = true;
        if (waiting)
            waiting->quit();
    });
    if (*answered)
        return;
    QTimer::singleShot(kLongestWaitMs, &wait, &QEventLoop::quit);
    wait.exec();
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
    if (!velmora::displayAvailable()) {
        // Said in the person's language, which needs an application object.
        QCoreApplication core(argc, argv);
        velmora::installCommandLineLanguage(options);
        std::fprintf(stderr, "%s\n", velmora::noDisplayMessage().toLocal8Bit().constData());
        return 1;
    }

    velmora::Application app(argc, argv);
    const velmora::DataLocation location =
        velmora::resolveDataLocation(options.dataDir, QCoreApplication::applicationDirPath());
    // Before any text is made: the person's choice stored in the data
    // folder, else the locale's. Standard buttons and dialogs, month and day
    // names follow it.
    velmora::installProgramLanguage(velmora::languageFor(velmora::readLanguageChoice(location.folder)));

    // A second copy on the same data would overwrite the first one's
    // profiles on close: it brings the first one forward and ends. The lock
    // lives in the data folder, so an installed program's is made first (a
    // failure is reported below).
    if (location.mode != velmora::DataMode::Portable)
        QDir().mkpath(location.folder);
    velmora::SingleInstance instance(location.folder);
    if (!instance.claim())
        return 0;
    if (!instance.problem().isEmpty())
        std::fprintf(stderr, "velmora: %s\n", instance.problem().toLocal8Bit().constData());

    // The title of the program (task bar, plain message boxes).
    QCoreApplication::setApplicationName(QStringLiteral("Velmora!!!"));
    // Closing the main window ends the program, even with the graph or
    // special-days window still open.
    QApplication::setQuitOnLastWindowClosed(false);
    velmora::installProgramStyle();
    // One face for every window, menus included: each further face costs
    // font loading at start-up.
    QApplication::setFont(velmora::uiFont(12));
    velmora::setProgramIcon();

    velmora::MessageBoxPrompter prompter;
    // The per-user folder of an installed program is made on first start.
    if (location.mode != velmora::DataMode::Portable && !QDir().mkpath(location.folder)) {
        const QString message = velmora::dataFolderFailure(location.folder);
        std::fprintf(stderr, "velmora: %s\n", message.toLocal8Bit().constData());
        prompter.error(message);
        return 1;
    }

    velmora::DesktopOpener opener(prompter);
    // Logging out, a shutdown or a closed terminal end the program as its
    // exit command does, so nothing in memory is lost; a start-up box open
    // when the signal comes is cancelled, and the close follows.
    velmora::MainWindow* mainWindow = nullptr;
    velmora::SessionEnd sessionEnd([&mainWindow] {
        if (mainWindow) {
            mainWindow->closeUnattended();
        } else {
            velmora::beginUnattendedEnd();
            velmora::cancelOpenDialogs();
        }
    });
    auto windows = velmora::createWindows(location, prompter, opener, clock);
    mainWindow = windows->mainWindow.get();
    velmora::endProgramWhenMainWindowCloses(*mainWindow);
    if (velmora::unattendedEndRunning())
        mainWindow->closeUnattended();
    velmora::bringToFrontOnSecondStart(instance, windows->mainWindow.get());
    velmora::quitAfterFirstPaintWhenAsked(windows->mainWindow.get());
    velmora::offerLargeIconSizesAfterFirstPaint(windows->mainWindow.get());
    // Reminders and the backup, calendar and date-change extras; shown
    // reminders wait until the window is on the screen.
    velmora::DbusNotifier notifier(QStringLiteral("Velmora"), QStringLiteral("velmora"),
                                   QApplication::windowIcon().pixmap(48, 48).toImage());
    // What a close nobody watched could not save is shown when the person is back.
    velmora::setUnattendedReportExtra([&notifier](const QString& text) { notifyBeforeTheEnd(notifier, text); });
    auto* companion = new velmora::DailyCompanion(*windows->mainWindow, windows->specialDaysWindow, notifier, clock);
    velmora::showMainWindow(*windows);
    velmora::afterFirstPaint(windows->mainWindow.get(), [companion] {
        // A zero timer, not a posted call: the next turn of the event loop,
        // after whatever the first paint set off. The notices are sent
        // without waiting for the service.
        auto* soon = new QTimer(companion);
        soon->setSingleShot(true);
        QObject::connect(soon, &QTimer::timeout, companion, velmora::reported([companion] { companion->showDueReminders(); }));
        soon->start(0);
    });
    // A close during the start (a signal while a start-up box was open)
    // has ended the program already.
    const int code = windows->mainWindow->isClosed() ? 0 : app.exec();
    velmora::setUnattendedReportExtra(nullptr);
    delete companion; // before the notifier it uses
    return code;
}

static_assert(std::is_same_v<decltype(&velmoraWindowsMain), velmora::WindowsPartEntry>,
              "the entry the program file looks up");
