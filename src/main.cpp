#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/DesktopOpener.h"
#include "platform/MessageBoxPrompter.h"
#include "ui/MainUnit.h"
#include "ui/Painters.h"

#include <QLocale>
#include "ui/ProgramWindows.h"

int main(int argc, char** argv)
{
    velmora::Application app(argc, argv);
    // The title of the program (task bar, plain message boxes).
    QCoreApplication::setApplicationName(QStringLiteral("Velmora!!!"));
    // Closing the main window ends the program, even with the graph or
    // special-days window still open.
    QApplication::setQuitOnLastWindowClosed(false);
    // One face for every window, menus included: each further face costs
    // font loading at start-up.
    QApplication::setFont(velmora::uiFont(12));
    // Month and day names of the calendars, whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

    velmora::MessageBoxPrompter prompter;
    velmora::DesktopOpener opener;
    velmora::SystemClock clock;
    auto windows = velmora::CreateProgramWindows(QCoreApplication::applicationDirPath(), prompter, opener, clock);
    QObject::connect(windows->Form1.get(), &velmora::TForm1::programEnds, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    velmora::ShowMainWindow(*windows);
    return app.exec();
}
