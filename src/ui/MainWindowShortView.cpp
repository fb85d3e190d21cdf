// The main window: the full and the short view, the drag by the panel and the countdown of the short view.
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
#include "ui/Announcement.h"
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

// ---------------------------------------------------------------- view switch

void MainWindow::toggleView()
{
    autoSize_ = !autoSize_;
    if (fullViewAction->isChecked()) {
        shortViewAction->setChecked(true);
        fullViewAction->setChecked(false);
    } else {
        shortViewAction->setChecked(false);
        fullViewAction->setChecked(true);
    }
    shortView_ = shortViewAction->isChecked();
    QWidget* focused = focusWidget();
    profileBar->setVisible(profileBar->isHidden());
    calendar->setVisible(calendar->isHidden());
    buttonColumn->setVisible(buttonColumn->isHidden());
    // Keys must not go on to a control that is no longer shown: the panel
    // takes the focus (and is read) while it is all there is.
    if (shortView_)
        dayPanel->setFocus(Qt::OtherFocusReason);
    else if (!focused || focused == dayPanel || !focused->isVisible())
        profileCombo->setFocus(Qt::OtherFocusReason);
    applyAutoSize();
    data_.settings.ShortView = data_.settings.ShortView != 0 ? 0 : 1;
    setWindowTitle(QStringLiteral("Velmora!"));
    armCountdown();
    if (exitTimer->isActive())
        exitTimer->stop();
    else
        exitTimer->start();
    if (captionTimer->isActive())
        captionTimer->stop();
    else
        captionTimer->start();
    saveSettingsNow();
}

void MainWindow::onFullView()
{
    if (!fullViewAction->isChecked())
        toggleView();
}

void MainWindow::onShortView()
{
    if (!shortViewAction->isChecked())
        toggleView();
}

void MainWindow::applyAutoSize()
{
    if (autoSize_) {
        // Only the menu bar and the panel remain; the width stays the user's.
        const int height = (menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height()) + DayPanel::kHeight;
        setFixedHeight(height);
    } else {
        // The layout's own minimum applies again; the window grows to it
        // now rather than on the next pass of the event loop.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        centralWidget()->layout()->invalidate();
        layout()->invalidate();
        const QSize least = minimumSizeHint();
        if (width() < least.width() || height() < least.height())
            resize(size().expandedTo(least));
    }
}

void MainWindow::onDayPanelPress(bool doubleClick)
{
    // The panel starts the window move once the mouse moves with the button down.
    if (doubleClick)
        toggleView();
}

void MainWindow::startWindowDrag()
{
    ++windowDragRequests_;
    if (QWindow* window = windowHandle())
        window->startSystemMove();
}

// ---------------------------------------------------------------- countdown

void MainWindow::armCountdown()
{
    countdownTick_ = 1;
    announcedSeconds_ = -1;
    exitTimer->setInterval(checkedInt32(static_cast<std::int64_t>(data_.settings.ExitDelay) * 1000));
}

void MainWindow::onExitTimer()
{
    closeUnattended();
}

void MainWindow::onCaptionTimer()
{
    // The caption keeps counting while a close waits (for the first paint
    // or after a failed save); it stays at 0 rather than going below.
    const std::int64_t remaining = std::max<std::int64_t>(
        0, (static_cast<std::int64_t>(exitTimer->interval()) - static_cast<std::int64_t>(countdownTick_) * 100) / 1000);
    setWindowTitle(tr("Velmora! | %1 | Закрытие через %2").arg(profileCombo->currentText(), QLocale().toString(remaining)));
    // A reader hears a changed title only once; each new second is told.
    if (remaining != announcedSeconds_) {
        announcedSeconds_ = remaining;
        announce(this, tr("Закрытие через %1").arg(QLocale().toString(remaining)));
    }
    ++countdownTick_;
}

} // namespace velmora
