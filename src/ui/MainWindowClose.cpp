// The main window: the close, asked or unattended, and the saves of the data it shows.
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

// ---------------------------------------------------------------- close

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    bool ends = closing_ == Closing::Unattended ? saveWithoutAsking() : saveAskingThePerson();
    // The countdown or a signal may come while a question of this close is
    // open: it cancels the question, and the close ends unattended.
    if (!ends && closing_ == Closing::Unattended)
        ends = saveWithoutAsking();
    if (!ends)
        return;
    event->accept();
    closing_ = Closing::Closed;
    exitTimer->stop();
    captionTimer->stop();
    emit programEnds();
}

bool MainWindow::saveAskingThePerson()
{
    // A failed save reaches the error report; the person then decides
    // whether to leave without saving.
    if (!skipSaveOnClose && !offerUnsavedProfiles())
        return false;
    bool cancelled = false;
    if (!runReported([this, &cancelled] { cancelled = !saveOnClose(); }))
        return prompter_.ask(PromptKind::Confirmation, tr("Закрыть программу без сохранения?"));
    return !cancelled;
}

bool MainWindow::saveWithoutAsking()
{
    // Nobody may be watching: what fails is reported where it is seen
    // later (no box waits), the files stay whole, and the program ends.
    if (!skipSaveOnClose)
        offerUnsavedProfiles();
    runReported([this] { saveOnClose(); });
    return true;
}

bool MainWindow::saveOnClose()
{
    if (skipSaveOnClose)
        return true;
    if (!saveProfilesNow())
        return false;
    if (windowPlaceIsKept(QGuiApplication::platformName())) {
        const QRect outer = frameGeometry();
        data_.settings.WindowHeight = outer.height();
        data_.settings.WindowWidth = outer.width();
        data_.settings.WindowTop = outer.top();
        data_.settings.WindowLeft = outer.left();
    }
    return saveSettingsNow();
}

void MainWindow::closeUnattended()
{
    if (closing_ == Closing::Closed)
        return;
    closing_ = Closing::Unattended;
    beginUnattendedEnd();
    // Within a close already running (a question of it open) close() does
    // nothing; cancelling the question lets that close end unattended.
    close();
    cancelOpenDialogs();
}

// ---------------------------------------------------------------- saving

bool MainWindow::saveProfilesNow()
{
    if (skipSaveOnClose || !data_.writesProfiles())
        return true;
    switch (resolveChangedOnDisk(DataFile::Profiles)) {
    case DiskChoice::Write: break;
    case DiskChoice::Skip: return true;
    case DiskChoice::Cancel: return false;
    }
    data_.writeProfiles(profileCombo->currentIndex());
    return true;
}

bool MainWindow::saveSettingsNow()
{
    if (skipSaveOnClose)
        return true;
    switch (resolveChangedOnDisk(DataFile::Settings)) {
    case DiskChoice::Write: break;
    case DiskChoice::Skip: return true;
    case DiskChoice::Cancel: return false;
    }
    data_.writeSettings();
    return true;
}

// Another program (a restored backup, a copied data folder) may have put
// its own file where this run last read or wrote one. It is not replaced
// without the user's word.
MainWindow::DiskChoice MainWindow::resolveChangedOnDisk(DataFile which)
{
    if (!data_.changedByAnotherProgram(which))
        return DiskChoice::Write;
    const bool profiles = which == DataFile::Profiles;
    const QString path = profiles ? data_.datesFile() : data_.settingsFile();

    if (closing_ == Closing::Unattended) {
        // Nobody to ask: the file on disk stays, the program's profiles go
        // beside it.
        if (profiles) {
            const QString beside = data_.writeProfilesBeside();
            std::fprintf(stderr, "velmora: %s\n",
                         tr("файл профилей %1 изменён другой программой и не перезаписан; профили "
                                        "программы сохранены в %2")
                             .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(beside))
                             .toLocal8Bit()
                             .constData());
        }
        return DiskChoice::Skip;
    }

    const QString text =
        (profiles ? tr("Файл профилей изменён другой программой:\r%1\r\rОставить то, что сейчас в программе "
                       "(файл на диске будет заменён), или взять файл с диска?")
                  : tr("Файл настроек изменён другой программой:\r%1\r\rОставить то, что сейчас в программе "
                       "(файл на диске будет заменён), или взять файл с диска?"))
            .arg(QDir::toNativeSeparators(path));
    const int choice = prompter_.choose(PromptKind::Warning, text,
                                        {tr("Оставить свои"), tr("Взять с диска"),
                                         tr("Отмена")});
    if (choice == 0)
        return DiskChoice::Write;
    if (choice == 1) {
        if (profiles)
            takeProfilesFromDisk();
        else
            takeSettingsFromDisk();
        return DiskChoice::Skip;
    }
    return DiskChoice::Cancel;
}

void MainWindow::takeProfilesFromDisk()
{
    readProfileFile();
    fillProfileCombo();
    if (!data_.profiles.empty()) {
        updateDayPanel();
        refreshDependentWindows();
    }
}

void MainWindow::takeSettingsFromDisk()
{
    // The window keeps its place and view; everything else is the file's.
    data_.takeSettingsFromDisk();
    setTableDays(data_.settings.TableDays);
    setExitDelay(data_.settings.ExitDelay);
    showAlgorithmMark();
    applyLabelLook();
    if (!data_.profiles.empty()) {
        updateDayPanel();
        refreshDependentWindows();
    }
}

} // namespace velmora
