#include "app/StartUp.h"

#include "app/DataLocation.h"
#include "app/SingleInstance.h"
#include "core/Clock.h"
#include "ui/MainWindow.h"
#include "ui/SizedFilesIcon.h"
#include "ui/ProgramWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QSet>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <unistd.h>

static void initProgramResources()
{
    Q_INIT_RESOURCE(velmora_app);
}

namespace velmora {

bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString noDisplayMessage()
{
    return QCoreApplication::translate("velmora::StartUp",
                                       "velmora: нет графического дисплея (не заданы DISPLAY и WAYLAND_DISPLAY), "
                                       "окно открыть нельзя; справка: velmora --help");
}

namespace {

const QString kIconFiles = QStringLiteral(":/velmora/icon-%1.png");

QIcon programIcon(QList<int> sizes)
{
    initProgramResources();
    // Rendered sizes rather than the SVG: no SVG plugin is needed at run time.
    return sizedFilesIcon(kIconFiles, std::move(sizes));
}

// Runs `then` once, after the whole first paint pass of `window`.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> then)
        : QObject(QCoreApplication::instance())
        , window_(window)
        , then_(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // After the pass, which goes on past this widget.
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    std::function<void()> then_;
    bool seen_ = false;
};

} // namespace

void setProgramIcon()
{
    QApplication::setWindowIcon(programIcon({16, 22, 24, 32, 48, 64}));
}

void afterFirstPaint(QWidget* window, std::function<void()> then)
{
    new AfterFirstPaint(window, std::move(then));
}

void offerLargeIconSizesAfterFirstPaint(QWidget* window)
{
    new AfterFirstPaint(window, [] {
        // A zero timer, not a posted call: it waits for the next turn of the
        // event loop, after whatever the first paint set off.
        auto* idle = new QTimer(QCoreApplication::instance());
        idle->setSingleShot(true);
        QObject::connect(idle, &QTimer::timeout, idle, [idle] {
            QApplication::setWindowIcon(programIcon({16, 22, 24, 32, 48, 64, 128, 256}));
            idle->deleteLater();
        });
        idle->start(0);
    });
}

std::unique_ptr<ProgramWindows> createWindows(const DataLocation& location, Prompter& prompter,
                                              DocumentOpener& opener, const Clock& clock)
{
    auto windows = createProgramWindows(location.folder, prompter, opener, clock);
    windows->mainWindow->helpFile = location.helpFile;
    return windows;
}

void quitAfterFirstPaintWhenAsked(QWidget* window)
{
    if (qEnvironmentVariableIsEmpty(kQuitAfterFirstPaintVariable))
        return;
    // The process ends on the spot, as the bare program measured against it
    // does: the first paint is the moment measured, not the tear-down, and a
    // closing main window would save its data.
    new AfterFirstPaint(window, [] {
        std::fflush(nullptr);
        ::_exit(0);
    });
}

void endProgramWhenMainWindowCloses(MainWindow& window)
{
    // exit() ends every event loop running, a dialog's included; quit()
    // would first try to close every window, which a box open at the start
    // turned into an endless loop.
    QObject::connect(&window, &MainWindow::programEnds, &window, [] { QCoreApplication::exit(0); });
}

void bringToFront(QWidget* window, const QString& activationToken)
{
    if (!window)
        return;
    // Qt's Wayland shell takes the token from the environment when the
    // window asks to be activated; on X11 it would only linger.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (wayland && !activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toLatin1());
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

QString dataFolderFailure(const QString& folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    // The nearest part of the path that is there tells why.
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isSymLink() && existing.absoluteFilePath() != QDir::rootPath())
        existing = QFileInfo(existing.absolutePath());
    QString reason;
    if (!existing.isDir())
        reason = QCoreApplication::translate("velmora::StartUp", "на месте папки %1 лежит файл")
                     .arg(QDir::toNativeSeparators(existing.absoluteFilePath()));
    else if (!existing.isWritable())
        reason = QCoreApplication::translate("velmora::StartUp", "нет права записи в папку %1")
                     .arg(QDir::toNativeSeparators(existing.absoluteFilePath()));
    else
        reason = QCoreApplication::translate("velmora::StartUp", "системе не удалось создать папку");
    return QCoreApplication::translate("velmora::StartUp", "Не удалось создать папку данных %1: %2.")
        .arg(shown, reason);
}

void bringToFrontOnSecondStart(SingleInstance& instance, QWidget* window)
{
    QObject::connect(&instance, &SingleInstance::activationRequested, window,
                     [window](const QString& token) { bringToFront(window, token); });
}

} // namespace velmora
