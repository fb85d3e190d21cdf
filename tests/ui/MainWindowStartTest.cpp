// Start-up, the short view with its countdown, the view switch and closing.
#include "MainWindowFixture.h"

#include "support/Input.h"

#include "core/Calc.h"
#include "core/FileIo.h"
#include "support/FaultInjection.h"
#include "export/Templates.h"
#include "ui/AboutDialog.h"
#include "ui/ProfileEditor.h"
#include "ui/ViewWidgets.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QDateEdit>
#include <QLineEdit>

namespace velmora::test {
namespace {

// Every test here uses the shared fixture: a temporary program folder, recording prompts and the
// fixed today.
class MainWindowStartTest : public MainWindowFixture {};

// No settings or dates file is written beforehand, so the start must ask for a first profile. The
// editor is answered four times before the profile is confirmed.
TEST_F(MainWindowStartTest, FirstStartAsksForAProfileUntilOneIsConfirmedThenOpensWithTheDefaults)
{
    int shown = 0;
    // The fourth handler checks the editor's empty name and its default birth date, enters a
    // profile, then confirms it with the OK button.
    auto confirm = [&](QWidget* modal) {
        auto* editor = qobject_cast<ProfileEditor*>(modal);
        ASSERT_NE(editor, nullptr);
        ++shown;
        EXPECT_TRUE(editor->nameEdit->text().isEmpty());
        EXPECT_EQ(editor->birthDateField->date(), QDate(1995, 8, 24));
        editor->nameEdit->setText(QStringLiteral("Иван"));
        editor->birthDateField->setDate(QDate(1990, 5, 17));
        editor->okButton->click();
    };
    // Each handler queues the next one from inside itself, so every reopened editor is met by the
    // next step. Step one is Cancel, step two Escape, step three the close box answered No.
    onNextModal([&](QWidget* modal) {
        ++shown;
        qobject_cast<QDialog*>(modal)->reject(); // "Отмена"
        onNextModal([&](QWidget* again) {
            ++shown;
            keyClick(again, Qt::Key_Escape);
            onNextModal([&](QWidget* third) {
                ++shown;
                // The close box asks; No keeps the editor.
                prompter.answerNo();
                // `close` on the editor asks the prompter first; with No recorded, the editor must
                // stay visible.
                third->close();
                EXPECT_TRUE(third->isVisible());
                onNextModal(confirm);
            });
        });
    });
    start();

    EXPECT_EQ(shown, 4);
    // Only the close box asks a question. Cancel and Escape reopen the editor without a prompt.
    ASSERT_EQ(prompter.prompts.size(), 1u);
    EXPECT_EQ(prompter.prompts[0].text, QStringLiteral("Выйти из программы?"));
    EXPECT_TRUE(reportedErrors().empty());

    // After the first start the settings file holds exactly one default record, and every template
    // file exists under data.
    const QByteArray settingsBytes = folder.read(kSettings);
    ASSERT_EQ(settingsBytes.size(), SettingsRecord::kSize);
    EXPECT_EQ(SettingsRecord::fromBytes(settingsBytes), SettingsRecord{});
    for (const QString& name : kTemplateFiles)
        EXPECT_TRUE(folder.exists(QStringLiteral("data/") + name)) << name.toStdString();

    // The dates file holds exactly one record: the confirmed profile, its birth date written as
    // day.month.year, and marked as selected.
    const QByteArray dates = folder.read(kDates);
    ASSERT_EQ(dates.size(), ProfileRecord::kSize);
    const ProfileRecord saved = ProfileRecord::fromBytes(dates.constData());
    EXPECT_EQ(saved.Name, QStringLiteral("Иван"));
    EXPECT_EQ(saved.BirthDate, QStringLiteral("17.05.1990"));
    EXPECT_EQ(saved.LogoIndex, 0);
    EXPECT_EQ(saved.Selected, 1);

    // Offscreen windows have no frame: the outer bounds are the window's own.
    EXPECT_EQ(form->frameGeometry(), QRect(103, 73, 605, 358));
    // The layout lets the window be as small as its design: a 597 x 304
    // client area below the menu bar.
    EXPECT_LE(form->minimumSizeHint().height(), form->menuBar()->sizeHint().height() + 304);
    EXPECT_LE(form->minimumSizeHint().width(), 597);
    EXPECT_TRUE(form->refinedAlgorithmAction->isChecked());
    EXPECT_FALSE(form->ordinaryAlgorithmAction->isChecked());
    EXPECT_TRUE(form->fullViewAction->isChecked());
    EXPECT_FALSE(form->shortViewAction->isChecked());
    EXPECT_FALSE(form->exitTimer->isActive());
    EXPECT_FALSE(form->captionTimer->isActive());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Velmora!"));
    EXPECT_EQ(form->profileCombo->currentText(), QStringLiteral("Иван  -  17.05.1990"));
    EXPECT_EQ(form->currentBirthDate(), QStringLiteral("17.05.1990"));
    // The calendar opens on the fixed today, and the physical text matches a level recomputed
    // independently with the refined algorithm.
    EXPECT_EQ(form->calendar->selectedDate(), clock.today());
    const RhythmLevels levels = rhythmValues(computeDayNumber("17.05.1990", clock.today()), Algorithm::Refined);
    EXPECT_EQ(form->dayPanel->physicalLabel->text(), formatLevelText(levels.physical));
}

TEST_F(MainWindowStartTest, StartInTheShortViewCountsDownInTheCaptionAndClosesSavingTheShortView)
{
    SettingsRecord settings;
    settings.ShortView = 1;
    // An exit delay of 4 gives a 4000 ms exit timer, as checked below.
    settings.ExitDelay = 4;
    writeSettings(settings);
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    start();

    EXPECT_TRUE(form->profileBar->isHidden());
    EXPECT_TRUE(form->calendar->isHidden());
    EXPECT_TRUE(form->buttonColumn->isHidden());
    EXPECT_TRUE(form->shortViewAction->isChecked());
    EXPECT_FALSE(form->fullViewAction->isChecked());
    EXPECT_EQ(form->height(), form->menuBar()->height() + DayPanel::kHeight);
    EXPECT_TRUE(form->exitTimer->isActive());
    EXPECT_TRUE(form->captionTimer->isActive());
    EXPECT_EQ(form->exitTimer->interval(), 4000);
    // Both timers are stopped so that the caption ticks and the close are driven by direct calls
    // only.
    form->exitTimer->stop(); // the test drives the ticks itself
    form->captionTimer->stop();

    const QString prefix = QStringLiteral("Velmora! | Анна  -  01.01.1990 | Закрытие через ");
    // Pairs of tick number and the seconds expected in the caption. The first and last tick of
    // each value are checked: the count shows 3 for ticks 1 to 10, then drops by one every ten
    // ticks down to 0 at ticks 31 to 40.
    const std::pair<int, int> expected[] = {{1, 3}, {10, 3}, {11, 2}, {20, 2}, {21, 1}, {30, 1}, {31, 0}, {40, 0}};
    std::size_t next = 0;
    for (int tick = 1; tick <= 40; ++tick) {
        form->onCaptionTimer();
        if (next < std::size(expected) && expected[next].first == tick) {
            EXPECT_EQ(form->windowTitle(), prefix + QString::number(expected[next].second)) << "tick " << tick;
            ++next;
        }
    }

    // The bounds are read before `onExitTimer`, because the saved window bounds must equal the
    // short-view frame as it was shown.
    const QRect shrunk = form->frameGeometry();
    // Closing by the countdown hides the window, ends the program once, and saves the settings
    // with the short view still on and the selected profile kept.
    form->onExitTimer();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(programEnds, 1);
    const SettingsRecord saved = savedSettings();
    EXPECT_EQ(saved.ShortView, 1);
    EXPECT_EQ(saved.WindowHeight, shrunk.height());
    EXPECT_EQ(saved.WindowWidth, shrunk.width());
    EXPECT_EQ(saved.WindowLeft, shrunk.left());
    EXPECT_EQ(saved.WindowTop, shrunk.top());
    EXPECT_EQ(savedProfiles().at(0).Selected, 1);
}

TEST_F(MainWindowStartTest, TheCountdownStopsAtZeroWhileTheCloseWaits)
{
    SettingsRecord settings;
    settings.ShortView = 1;
    settings.ExitDelay = 3;
    writeSettings(settings);
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    start();
    form->exitTimer->stop();
    form->captionTimer->stop();
    // Ticks go on past the delay when the close waits (a failed save keeps
    // the window open).
    for (int tick = 1; tick <= 80; ++tick) {
        form->onCaptionTimer();
        EXPECT_FALSE(form->windowTitle().contains(QStringLiteral("через -"))) << "tick " << tick;
    }
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("Закрытие через 0")));
}

TEST_F(MainWindowStartTest, ViewSwitchGoesBackAndForthAndRearmsTheCountdown)
{
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    start();
    const int fullHeight = form->height();

    // A double click on a rhythm word switches the view.
    mouseDoubleClick(form->dayPanel->physicalNameLabel, QPoint(5, 5));
    EXPECT_TRUE(form->shortViewAction->isChecked());
    EXPECT_FALSE(form->fullViewAction->isChecked());
    EXPECT_TRUE(form->profileBar->isHidden() && form->calendar->isHidden() && form->buttonColumn->isHidden());
    EXPECT_EQ(form->settings().ShortView, 1);
    EXPECT_TRUE(form->exitTimer->isActive());
    EXPECT_TRUE(form->captionTimer->isActive());
    EXPECT_EQ(form->countdownTick(), 1);
    EXPECT_LT(form->height(), fullHeight);
    form->onCaptionTimer();
    form->onCaptionTimer();

    // A new delay chosen during the countdown waits for the next one.
    form->exitDelayAction(8)->trigger();
    EXPECT_EQ(form->exitTimer->interval(), 4000);

    // Back in the full view both timers stop, the plain title returns, and all hidden parts
    // reappear.
    form->fullViewAction->trigger();
    EXPECT_TRUE(form->fullViewAction->isChecked());
    EXPECT_FALSE(form->shortViewAction->isChecked());
    EXPECT_FALSE(form->profileBar->isHidden() || form->calendar->isHidden() || form->buttonColumn->isHidden());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Velmora!"));
    EXPECT_FALSE(form->exitTimer->isActive());
    EXPECT_FALSE(form->captionTimer->isActive());
    EXPECT_EQ(form->settings().ShortView, 0);
    EXPECT_GE(form->height(), form->minimumSizeHint().height());

    // Choosing the view already shown changes nothing.
    form->fullViewAction->trigger();
    EXPECT_TRUE(form->fullViewAction->isChecked());
    EXPECT_FALSE(form->exitTimer->isActive());
    EXPECT_EQ(form->settings().ShortView, 0);

    // The switch to the short view picks up the delay chosen earlier (8000 ms) and restarts the
    // count at tick 1.
    form->shortViewAction->trigger();
    EXPECT_TRUE(form->shortViewAction->isChecked());
    EXPECT_EQ(form->exitTimer->interval(), 8000);
    EXPECT_EQ(form->countdownTick(), 1);
    EXPECT_TRUE(form->exitTimer->isActive());

    // A plain press switches nothing.
    mouseClick(form->dayPanel->emotionalTrack, QPoint(5, 5));
    EXPECT_TRUE(form->shortViewAction->isChecked());
}

TEST_F(MainWindowStartTest, OnlyAMouseMovedWithTheButtonDownMovesTheWindowSoEveryDoubleClickSwitches)
{
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    start();
    // Odd clicks land on the panel itself, even ones on a level label. Each double click toggles
    // the view, so the short view is on after every odd click.
    for (int i = 1; i <= 16; ++i) {
        mouseDoubleClick(i % 2 ? static_cast<QWidget*>(form->dayPanel) : form->dayPanel->emotionalLabel, QPoint(5, 5));
        EXPECT_EQ(form->shortViewAction->isChecked(), i % 2 == 1) << "double click " << i;
    }
    // None of those clicks moved the mouse, so none may ask for a window drag.
    EXPECT_EQ(form->windowDragRequests(), 0);

    // A move shorter than the start drag distance is no drag. A move of exactly that distance,
    // along either axis or both, is one. `windowDragRequests` counts up across the cases.
    const int distance = QApplication::startDragDistance();
    struct Case {
        QWidget* on;
        QPoint to;
        int drags;
    } const cases[] = {
        {form->dayPanel->emotionalNameLabel, QPoint(5 + distance - 1, 5), 0},
        {form->dayPanel->emotionalNameLabel, QPoint(5 + distance, 5), 1},
        {form->dayPanel->physicalBar, QPoint(5, 5 + distance + 3), 2},
        {form->dayPanel, QPoint(5 + distance, 5 + distance), 3},
    };
    for (const Case& c : cases) {
        mouseDrag(c.on, QPoint(5, 5), c.to);
        EXPECT_EQ(form->windowDragRequests(), c.drags) << c.on->metaObject()->className();
    }
    // Sixteen toggles leave the view where it started, the full view.
    EXPECT_FALSE(form->shortViewAction->isChecked());
}

TEST_F(MainWindowStartTest, TheCountdownEndsAnOpenDialogAndClosesTheProgram)
{
    SettingsRecord settings;
    settings.ShortView = 1;
    writeSettings(settings);
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    start();
    // Only the exit timer is stopped. The close is triggered by hand while the About dialog is
    // open.
    form->exitTimer->stop();

    onNextModal([&](QWidget* modal) {
        EXPECT_NE(qobject_cast<AboutDialog*>(modal), nullptr);
        // Runs while `onAbout` is still showing its modal dialog. The close must end the dialog
        // too, so that `onAbout` returns.
        form->onExitTimer();
    });
    form->onAbout();

    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(windows->aboutDialog->isVisible());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(savedSettings().ShortView, 1);
}

// Real timers run here. The delay is set to 1 and the test waits up to 3000 ms for the program to
// end.
TEST_F(MainWindowStartTest, TheShortestDelayStillShowsTheDayBeforeTheProgramClosesItself)
{
    SettingsRecord settings;
    settings.ShortView = 1;
    settings.ExitDelay = 1;
    writeSettings(settings);
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    int panelPaints = 0;
    int paintsWhenClosed = -1;
    create();
    // The paint counter is hooked up before the window is shown, so the first paint of the panel
    // is counted.
    onEvent(form->dayPanel, QEvent::Paint, [&] { ++panelPaints; });
    QObject::connect(form, &MainWindow::programEnds, [&] { paintsWhenClosed = panelPaints; });
    showMainWindow(*windows);

    QElapsedTimer waited;
    waited.start();
    // Events are pumped in slices of at most 20 ms, so both the timers and the paints get to run.
    while (programEnds == 0 && waited.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);

    EXPECT_EQ(programEnds, 1);
    // The panel must have been painted at least once before `programEnds` fired.
    EXPECT_GT(paintsWhenClosed, 0);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindowStartTest, StoredBoundsAreBroughtOntoTheScreenAndFittingOnesStayExact)
{
    // Expected bounds are derived from the primary screen's available area, so the cases hold on
    // any screen size.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        QRect stored;
        // For example, a window stored with its left edge 100 pixels short of the area's right
        // edge is moved left so that its right edge ends at the area's right edge: left =
        // `area.right()` + 1 − 605.
        QRect shown; // null: anywhere inside the available area, at most its size
    } const cases[] = {
        {QRect(103, 73, 605, 358), QRect(103, 73, 605, 358)},
        {QRect(area.left(), area.top(), 640, 400), QRect(area.left(), area.top(), 640, 400)},
        {QRect(103, -10, 605, 358), QRect(103, area.top(), 605, 358)},
        {QRect(area.right() - 100, 73, 605, 358), QRect(area.right() + 1 - 605, 73, 605, 358)},
        {QRect(-3000, 40000, 605, 358), QRect(area.left(), area.bottom() + 1 - 358, 605, 358)},
        {QRect(103, 73, 100000, 100000), QRect()},
        {QRect(50000, 50000, 100000, 100000), QRect()},
        // A size the window cannot have: the design size, on the screen.
        {QRect(area.left(), area.top(), 0, 0), QRect(area.left(), area.top(), 605, 358)},
        {QRect(50000, -50000, 1, 1), QRect(area.right() + 1 - 605, area.top(), 605, 358)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>{c.stored.x(), c.stored.y(), c.stored.width(),
                                                                c.stored.height()}));
        SettingsRecord settings;
        settings.WindowLeft = c.stored.left();
        settings.WindowTop = c.stored.top();
        settings.WindowWidth = c.stored.width();
        settings.WindowHeight = c.stored.height();
        writeSettings(settings);
        writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
        start();
        const QRect shown = form->frameGeometry();
        // A null expected rectangle only asks that the shown bounds lie inside the available area.
        if (!c.shown.isNull()) {
            EXPECT_EQ(shown, c.shown);
        }
        EXPECT_TRUE(area.contains(shown));
        // Closing saves the bounds. They must equal the bounds shown, including when the stored
        // ones were moved or resized.
        form->close();
        const SettingsRecord saved = savedSettings();
        EXPECT_EQ(QRect(saved.WindowLeft, saved.WindowTop, saved.WindowWidth, saved.WindowHeight), shown);
        // Each case needs fresh windows, so the next `start` reads the settings just written.
        windows.reset();
    }
}

TEST_F(MainWindowStartTest, PickingAnotherProfileOrDayRecomputesAndTheChoiceIsSavedAtClose)
{
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1),
                   makeRecord(QStringLiteral("Борис"), QStringLiteral("12.12.1985"))});
    start();
    EXPECT_EQ(form->profileCombo->currentIndex(), 0);

    form->profileCombo->setCurrentIndex(1);
    // `setCurrentIndex` alone does not emit `activated`, so the signal a user's choice would send
    // is emitted by hand.
    emit form->profileCombo->activated(1);
    EXPECT_EQ(form->currentBirthDate(), QStringLiteral("12.12.1985"));
    const RhythmLevels levels = rhythmValues(computeDayNumber("12.12.1985", clock.today()), Algorithm::Refined);
    EXPECT_EQ(form->dayPanel->emotionalLabel->text(), formatLevelText(levels.emotional));

    // The calendar's selection, by mouse or keyboard, is the viewed day.
    form->calendar->setSelectedDate(QDate(1985, 12, 12));
    EXPECT_EQ(form->dayPanel->intellectualLabel->text(), QStringLiteral("50,00%"));

    // The exit button saves at close: the selection flag moves to the second profile, and the
    // window bounds are stored.
    form->exitButton->click();
    EXPECT_FALSE(form->isVisible());
    const ProfileList saved = savedProfiles();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Selected, 0);
    EXPECT_EQ(saved[1].Selected, 1);
    const SettingsRecord settings = savedSettings();
    EXPECT_EQ(QRect(settings.WindowLeft, settings.WindowTop, settings.WindowWidth, settings.WindowHeight),
              form->frameGeometry());
}

TEST_F(MainWindowStartTest, ShortSettingsFileIsReportedAndTheStartGoesOnWithDefaults)
{
    // Ten bytes are shorter than a settings record. The start must report exactly one error and
    // run on with the default settings.
    folder.write(kSettings, QByteArray(10, '\x01'));
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1),
                   makeRecord(QStringLiteral("Борис"), QStringLiteral("12.12.1985"))});
    start();

    ASSERT_EQ(reportedErrors().size(), 1u);
    EXPECT_EQ(form->settings(), SettingsRecord{});
    EXPECT_EQ(form->profileCombo->count(), 2);
    EXPECT_TRUE(form->refinedAlgorithmAction->isChecked());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MainWindowStartTest, UnreadableLogoIsReportedAndTheProfilesStillLoad)
{
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    // The logo file exists but holds no bitmap. Exactly one error names the file, and the profile
    // list still loads.
    folder.write("logo/1.bmp", "not a bitmap");
    start();

    ASSERT_EQ(reportedErrors().size(), 1u);
    EXPECT_TRUE(reportedErrors().front().contains(QStringLiteral("1.bmp")));
    EXPECT_EQ(form->profileCombo->count(), 1);
    EXPECT_TRUE(form->refinedAlgorithmAction->isChecked());
}

// Templates that cannot be written (a full disk) are reported; the profiles
// load all the same and are saved at close.
TEST_F(MainWindowStartTest, TemplateStepErrorDoesNotStopTheProfiles)
{
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    writeSettings(SettingsRecord{});
    const QByteArray before = folder.read(kDates);
    // The fault library must be loaded for `InjectedFault` to work. Without it the test is skipped
    // instead of failing.
    if (!InjectedFault::available())
        GTEST_SKIP() << "started without the fault library";
    {
        // The fault lasts only for the scope of `start`, so the save at close is not affected.
        InjectedFault fullDisk("write", QStringLiteral("*.inc*")); // the templates cannot be written
        start();
    }

    ASSERT_EQ(reportedErrors().size(), 1u);
    EXPECT_TRUE(reportedErrors()[0].contains(QStringLiteral("table_beg.inc"))) << reportedErrors()[0].toStdString();
    EXPECT_EQ(form->profileCombo->count(), 1);
    EXPECT_TRUE(form->refinedAlgorithmAction->isChecked());
    EXPECT_TRUE(form->isVisible());

    form->close();
    EXPECT_FALSE(form->isVisible());
    // The dates file must be written back unchanged by the close, and the settings file must
    // exist.
    EXPECT_EQ(folder.read(kDates), before);
    EXPECT_TRUE(folder.exists(kSettings));
}

TEST_F(MainWindowStartTest, DataFolderThatCannotBeCreatedIsReportedAndTheWindowStillOpens)
{
    // A file named data takes the place of the data folder, so the folder cannot be created.
    folder.write("data", "a file where the folder belongs");
    onNextModal([](QWidget* modal) {
        auto* editor = qobject_cast<ProfileEditor*>(modal);
        ASSERT_NE(editor, nullptr);
        editor->nameEdit->setText(QStringLiteral("Иван"));
        editor->accept();
    });
    start();

    ASSERT_GE(reportedErrors().size(), 1u);
    EXPECT_TRUE(reportedErrors().front().startsWith(QStringLiteral("Не удаётся создать папку данных ")));
    // The first profile could not be written either; it is reported too.
    EXPECT_EQ(reportedErrors().size(), 2u);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MainWindowStartTest, AProgramThatCannotSaveAsksToCloseWithoutSavingAndTheCountdownDoesNotAsk)
{
    const QString question = QStringLiteral("Закрыть программу без сохранения?");
    enum class By { Person, Countdown };
    struct Case {
        const char* name;
        By by;
        // 1 answers Yes, 0 answers No, and −1 means no prompt may be shown at all.
        int answer; // -1: no question expected
        bool closes;
    } const cases[] = {
        {"a person answers No", By::Person, 0, false},
        {"a person answers Yes", By::Person, 1, true},
        {"the countdown", By::Countdown, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reportedErrors().clear();
        prompter.clear();
        programEnds = 0;
        SettingsRecord settings;
        settings.ShortView = 1;
        writeSettings(settings);
        // Removes the folder left in place of the dates file by the previous case, so the profiles
        // can be written again.
        QDir(folder.file(kDates)).removeRecursively();
        writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
        start();
        form->exitTimer->stop();
        const QByteArray settingsBefore = folder.read(kSettings);

        // A folder where the dates file belongs cannot be replaced by a file.
        QFile::remove(folder.file(kDates));
        QDir().mkpath(folder.file(kDates));
        if (c.answer == 1)
            prompter.answerYes();
        else if (c.answer == 0)
            prompter.answerNo();
        if (c.by == By::Person)
            form->close();
        else
            form->onExitTimer();

        EXPECT_EQ(reportedErrors().size(), 1u);
        if (c.answer < 0) {
            EXPECT_TRUE(prompter.prompts.empty());
        } else {
            ASSERT_EQ(prompter.prompts.size(), 1u);
            EXPECT_TRUE(prompter.prompts[0].asked);
            EXPECT_EQ(prompter.prompts[0].text, question);
        }
        EXPECT_EQ(form->isVisible(), !c.closes);
        EXPECT_EQ(programEnds, c.closes ? 1 : 0);
        // The settings file keeps the bytes it had before the failed close.
        EXPECT_EQ(folder.read(kSettings), settingsBefore);
        EXPECT_TRUE(QFileInfo(folder.file(kDates)).isDir());
        if (!c.closes) {
            // With No the window is still open. `skipSaveOnClose` lets this close go through
            // without the failing save.
            form->skipSaveOnClose = true;
            form->close();
        }
        windows.reset();
    }
}

TEST_F(MainWindowStartTest, LevelsThatWereNeverComputedAreNotShown)
{
    // A birth date that is not a date: nothing can be computed.
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("31.02.1990"), 0, 1)});
    start();
    EXPECT_FALSE(reportedErrors().empty());
    for (QLabel* text : {form->dayPanel->physicalLabel, form->dayPanel->emotionalLabel, form->dayPanel->intellectualLabel})
        EXPECT_TRUE(text->text().isEmpty()) << text->text().toStdString();
    for (QWidget* shown : {static_cast<QWidget*>(form->dayPanel->physicalBar), static_cast<QWidget*>(form->dayPanel->emotionalBar),
                           static_cast<QWidget*>(form->dayPanel->intellectualBar), static_cast<QWidget*>(form->dayPanel->physicalArrow)})
        EXPECT_FALSE(shown->isVisible());

    // Another day of the same profile still cannot be computed.
    reportedErrors().clear();
    form->calendar->setSelectedDate(clock.today().addDays(1));
    // Each new viewed day reports the failure again, exactly once.
    EXPECT_EQ(reportedErrors().size(), 1u);
    EXPECT_TRUE(form->dayPanel->physicalLabel->text().isEmpty());
    form->skipSaveOnClose = true;
}

TEST_F(MainWindowStartTest, AFirstProfileThatCouldNotBeWrittenIsStillComputed)
{
    // As in the folder test above, the data folder cannot be created, so the confirmed profile
    // cannot be saved.
    folder.write("data", "a file where the folder belongs");
    onNextModal([](QWidget* modal) {
        auto* editor = qobject_cast<ProfileEditor*>(modal);
        ASSERT_NE(editor, nullptr);
        editor->nameEdit->setText(QStringLiteral("Иван"));
        editor->birthDateField->setDate(QDate(1990, 5, 17));
        editor->accept();
    });
    start();
    const RhythmLevels levels = rhythmValues(computeDayNumber("17.05.1990", clock.today()), Algorithm::Refined);
    // The profile is used in memory all the same: its levels are computed and its bars are shown.
    EXPECT_EQ(form->dayPanel->physicalLabel->text(), formatLevelText(levels.physical));
    EXPECT_TRUE(form->dayPanel->physicalBar->isVisible());
    form->skipSaveOnClose = true;
}

} // namespace
} // namespace velmora::test
