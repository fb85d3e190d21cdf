// The program's windows and its session-end handling in a process of their
// own, for the tests that end it with a signal. It starts on the data folder
// given, adds the profile named on the command line through the main
// window's menu and its editor, says "ready" on stdout and runs until it is
// ended. Given --ask-to-delete instead of a name, it asks the real delete
// question in a real box and says "ready" once the box is open.
#include "app/SessionEnd.h"
#include "app/StartUp.h"
#include "app/DataLocation.h"
#include "platform/Application.h"
#include "core/Clock.h"
#include "support/Input.h"
#include "support/Recorders.h"
#include "ui/ProfileEditor.h"
#include "ui/MainWindow.h"
#include "ui/ProgramWindows.h"
#include "platform/MessageBoxPrompter.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    velmora::Application app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER NAME\n", argv[0]);
        return 2;
    }
    const velmora::DataLocation location =
        velmora::resolveDataLocation(arguments[1], QCoreApplication::applicationDirPath());
    const bool askToDelete = arguments[2] == QLatin1String("--ask-to-delete");
    velmora::test::RecordingPrompter prompter;
    velmora::MessageBoxPrompter boxes;
    velmora::test::RecordingOpener opener;
    velmora::SystemClock clock;
    auto windows = velmora::createWindows(location, askToDelete ? static_cast<velmora::Prompter&>(boxes) : prompter,
                                          opener, clock);
    velmora::MainWindow* form = windows->mainWindow.get();
    velmora::endProgramWhenMainWindowCloses(*form);
    velmora::SessionEnd sessionEnd([form] { form->closeUnattended(); });
    velmora::showMainWindow(*windows);

    if (askToDelete) {
        QTimer::singleShot(0, form, [form] {
            // Within the box's own event loop.
            QTimer::singleShot(0, form, [] {
                if (QApplication::activeModalWidget()) {
                    std::printf("ready\n");
                    std::fflush(stdout);
                }
            });
            form->deleteProfileAction->trigger();
        });
    }
    const QString name = arguments[2];
    QTimer::singleShot(0, form, [form, name, askToDelete] {
        if (askToDelete)
            return;
        QTimer::singleShot(0, form, [name] {
            auto* editor = qobject_cast<velmora::ProfileEditor*>(QApplication::activeModalWidget());
            if (!editor)
                return;
            velmora::test::mouseClick(editor->nameEdit);
            velmora::test::keyClicks(editor->nameEdit, name);
            editor->okButton->click();
        });
        form->newProfileAction->trigger();
        std::printf("ready\n");
        std::fflush(stdout);
    });
    const int code = form->isClosed() ? 0 : app.exec();
    for (const auto& prompt : prompter.prompts)
        std::fprintf(stderr, "prompt: %s\n", prompt.text.toLocal8Bit().constData());
    return code;
}
