// The yardstick for start-up: a bare Qt program that shows one main window
// with a calendar and ends once that window has been painted.
#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {

class QuitAfterPaint : public QObject {
public:
    using QObject::QObject;
    bool quitting_ = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QCalendarWidget(&window));
    window.resize(605, 358);
    // The first paint of any of its widgets: the window is on the screen.
    app.installEventFilter(new QuitAfterPaint(&app));
    window.show();
    return app.exec();
}
