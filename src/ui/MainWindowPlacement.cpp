// The main window: its place and size on the screens, kept and restored.
#include "ui/MainWindow.h"

#include "core/FileFingerprint.h"

#include "core/Autostart.h"
#include "core/Calc.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/WindowPlacement.h"
#include "export/HtmlTable.h"
#include "export/Templates.h"
#include "platform/Application.h"
#include "core/Clock.h"
#include "platform/UnattendedEnd.h"
#include "core/Prompter.h"
#include "ui/AboutDialog.h"
#include "ui/Painters.h"
#include "ui/ColorSchemeDialog.h"
#include "ui/CompareDialog.h"
#include "ui/ProfileEditor.h"
#include "ui/GraphWindow.h"
#include "ui/SpecialDaysWindow.h"
#include "ui/TableDialog.h"
#include "ui/ValueMenu.h"
#include "ui/ViewWidgets.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace velmora {

QRect fitOnScreen(const QRect& bounds)
{
    QList<ScreenArea> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens.append({primary->geometry(), primary->availableGeometry()});
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens.append({screen->geometry(), screen->availableGeometry()});
    }
    return fitOnScreens(bounds, screens);
}

void MainWindow::applyOuterGeometry()
{
    // Bounds from another screen, or edited by hand, are brought onto this
    // one before anything of that size is made; bounds that fit stay exact.
    QRect stored(data_.settings.WindowLeft, data_.settings.WindowTop, data_.settings.WindowWidth, data_.settings.WindowHeight);
    // The stored bounds include the frame; before the window system has
    // framed the window they are taken as the inner size and corrected once
    // the frame is known.
    const QSize frame = frameGeometry().size() - geometry().size();
    // A size the window cannot have (zero, or edited by hand) would be
    // grown by the layout after being placed, past the screen's edge: the
    // design size takes its place. The short view sets its own height.
    QSize least = minimumSizeHint() + frame;
    if (data_.settings.ShortView != 0)
        least.setHeight(1);
    if (stored.width() < least.width() || stored.height() < least.height())
        stored.setSize(QSize(SettingsRecord{}.WindowWidth, SettingsRecord{}.WindowHeight).expandedTo(least));
    outerBounds_ = fitOnScreen(stored);
    resize(outerBounds_.width() - frame.width(), outerBounds_.height() - frame.height());
    move(outerBounds_.topLeft());
    outerSizePending_ = frame.isNull();
}

void MainWindow::correctOuterGeometry()
{
    if (!outerSizePending_ || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull())
        return;
    outerSizePending_ = false;
    correctingFrame_ = true;
    resize(outerBounds_.width() - frame.width(), outerBounds_.height() - frame.height());
    correctingFrame_ = false;
    // A window whose native window was made early (on a first start, for
    // the profile editor) is placed by its inside; the frame goes there.
    if (frameGeometry().topLeft() != outerBounds_.topLeft())
        move(outerBounds_.topLeft());
}

bool MainWindow::event(QEvent* event)
{
    const bool result = QMainWindow::event(event);
    // The frame is known by the native window's first expose, though no
    // move or resize of the widget may follow it.
    if (event->type() == QEvent::Show && outerSizePending_ && windowHandle() && !exposeWatched_) {
        exposeWatched_ = true;
        onEvent(windowHandle(), QEvent::Expose,
                [this] { QTimer::singleShot(0, this, [this] { correctOuterGeometry(); }); });
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange)
        correctOuterGeometry();
    return result;
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    correctOuterGeometry();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    updateAfterResize();
    correctOuterGeometry();
}

void MainWindow::updateAfterResize()
{
    // Before the first profile exists there is nothing to compute. A first
    // profile that could not be written is still shown.
    // Taking the frame off the stored size does not retry a day that has
    // just failed: its error was shown once already.
    if (correctingFrame_ && !dayPanel->hasLevels())
        return;
    if (!data_.profiles.empty())
        updateDayPanel();
}

} // namespace velmora
