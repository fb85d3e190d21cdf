// The yardstick for start-up: a bare Qt program that shows one main window
// with a calendar. With VELMORA_QUIT_AFTER_FIRST_PAINT set it ends right
// after the first paint of that window, as Velmora does with it set.
#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    QuitAfterFirstPaint(QWidget* window, QObject* parent)
        : QObject(parent)
        , window_(window)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !quitting_ && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_) {
            quitting_ = true;
            // Ends on the spot after the paint pass, as Velmora does.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                std::fflush(nullptr);
                ::_exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    bool quitting_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QCalendarWidget(&window));
    window.resize(605, 358);
    if (!qEnvironmentVariableIsEmpty("VELMORA_QUIT_AFTER_FIRST_PAINT"))
        app.installEventFilter(new QuitAfterFirstPaint(&window, &app));
    window.show();
    return app.exec();
}
