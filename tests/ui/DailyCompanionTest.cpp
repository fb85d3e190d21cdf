/*
 * Tests DailyCompanion, which the fixture builds after the main window over its form, its
 * special-days window, a recording notifier and the fixture's clock. It covers several areas: the
 * menu entries the companion adds; reminder notices, kept once per profile and day in
 * data/reminders.txt and written there only once the notification service has answered; following
 * today across midnight; the reminders dialog; saving, previewing, merging and restoring profile
 * backups; and exporting a profile's critical days to an .ics calendar. Several tests check that a
 * failed, cancelled or refused step leaves the program's files exactly as they were.
 */
#include "MainWindowFixture.h"
#include "ui/ProfileEditor.h"
#include "analysis/Reminders.h"
#include "core/DateText.h"
#include "core/FileIo.h"
#include "core/ProfileBackup.h"
#include "core/ReminderFile.h"
#include "support/Input.h"
#include "support/RecordingNotifier.h"
#include "ui/DailyCompanion.h"
#include "ui/SpecialDaysWindow.h"

#include <QAction>
#include <QBuffer>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCharFormat>

namespace velmora::test {
namespace {


// Encodes a solid 24 px image as BMP bytes. The tests write these as logo files and compare them
// after a backup or a load.
QByteArray bmp(QColor color)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    solidImage(24, color).save(&buffer, "BMP");
    return bytes;
}

// Ordinary rhythms. Анна (born 01.03.2024) has a physical critical day on
// 12.03.2024 and an emotional one on 15.03; "today" is 15.03.2024.
class DailyCompanionTest : public MainWindowFixture {
protected:
    // Settings and profiles go to disk before start(), so the window loads them. The companion is
    // created afterwards, over the form as loaded.
    void startWith(const ProfileList& profiles)
    {
        SettingsRecord settings;
        settings.Algorithm = 0;
        writeSettings(settings);
        writeProfiles(profiles);
        start();
        companion = new DailyCompanion(*form, windows->specialDaysWindow, notifier, clock);
    }
    void startWithTwo()
    {
        // The last two arguments of makeRecord are the logo index and the selected mark, as the
        // backup test's checks bear out: Анна has no logo and is selected.
        startWith({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.03.2024"), 0, 1),
                   makeRecord(QStringLiteral("Борис"), QStringLiteral("05.03.2024"))});
    }
    QStringList sentSummaries() const
    {
        QStringList list;
        // The summaries come in the order they were sent, which lets tests compare them by
        // position.
        for (const SentNotification& n : notifier.sent)
            list << n.summary;
        return list;
    }

    RecordingNotifier notifier;
    DailyCompanion* companion = nullptr;
};

TEST_F(DailyCompanionTest, NewItemsEndTheirMenusAfterASeparator)
{
    startWithTwo();
    // In the captions, "-" stands for a separator.
    EXPECT_EQ(captions(form->profilesMenu), QStringList({"Новый профиль", "Редактор профиля", "Удалить профиль", "-",
                                                 "Сохранить копию профилей…", "Загрузить из копии…"}));
    const QStringList settings = captions(form->settingsMenu);
    EXPECT_EQ(settings.mid(settings.size() - 6),
              QStringList({"-", "Сбросить все", "-", "Напоминания…", "-", "Язык / Language"}));
    EXPECT_EQ(windows->specialDaysWindow->contextMenuPolicy(), Qt::ActionsContextMenu);
    // The calendar export is the only action in the special-days window's context menu.
    ASSERT_EQ(windows->specialDaysWindow->actions().size(), 1);
    EXPECT_EQ(shownCaption(windows->specialDaysWindow->actions()[0]->text()), QStringLiteral("Экспорт в календарь (.ics)…"));
    const QStringList actions = captions(form->actionMenu);
    EXPECT_EQ(actions.mid(actions.size() - 2), QStringList({"-", "Экспорт в календарь (.ics)…"}));
}

TEST_F(DailyCompanionTest, RemindsOncePerProfileAndDayAcrossStarts)
{
    startWithTwo();
    // Today, 15.03, is Анна's emotional day, and her next one is not tomorrow. Борис is not
    // selected, so exactly one notice is expected.
    companion->showDueReminders();
    // Default: the selected profile, today and tomorrow.
    ASSERT_EQ(notifier.sent.size(), 1u);
    EXPECT_EQ(notifier.sent[0].summary, QStringLiteral("Сегодня критический день: эмо (Анна)"));
    EXPECT_EQ(notifier.sent[0].body, QStringLiteral("Сегодня, 15.03.2024: эмо"));
    // The day is already remembered, so a second call the same day sends nothing.
    companion->showDueReminders();
    EXPECT_EQ(notifier.sent.size(), 1u);

    // A second start the same day shows nothing.
    delete companion;
    // Rebuilding the windows over the same folder acts as a second start. The memory lives in the
    // reminders file, so nothing is sent again and nothing is asked.
    windows.reset();
    start();
    companion = new DailyCompanion(*form, windows->specialDaysWindow, notifier, clock);
    companion->showDueReminders();
    EXPECT_EQ(notifier.sent.size(), 1u);
    EXPECT_TRUE(prompter.prompts.empty());

    // Choosing all profiles brings Борис's day in, and only his.
    ReminderFile file = loadReminderFile(folder.path());
    // Widening to all profiles and seven days brings in Анна's intellectual day on 17.03 and
    // Борис's physical day on 16.03. Анна's day on 15.03 is already remembered.
    file.settings.allProfiles = true;
    file.settings.daysAhead = 7;
    saveReminderFile(folder.path(), file, clock.today());
    companion->showDueReminders();
    // mid(1) drops the first notice, from the start of the test.
    EXPECT_EQ(sentSummaries().mid(1), QStringList({"Послезавтра критический день: инт (Анна)",
                                                   "Завтра критический день: физ (Борис)"}))
        << sentSummaries().join('|').toStdString();
}

TEST_F(DailyCompanionTest, WithoutAServiceNothingIsRememberedOrSaid)
{
    startWithTwo();
    notifier.serviceRunning = false;
    companion->showDueReminders();
    // One attempt is made. With the service missing, nothing is written, asked or reported, so the
    // same day can still be shown later.
    EXPECT_EQ(notifier.attempts, 1);
    EXPECT_FALSE(folder.exists("data/reminders.txt"));
    EXPECT_TRUE(prompter.prompts.empty());
    EXPECT_TRUE(reportedErrors().empty());
    // Once a service is there, the day is shown.
    notifier.serviceRunning = true;
    companion->showDueReminders();
    EXPECT_EQ(notifier.sent.size(), 1u);
}

// Five profiles, each with a physical critical day in the coming days.
// The service answers later: nothing is remembered before it has, nothing
// is sent twice while it has not, and a few notices go out per call with
// one that counts the rest.
TEST_F(DailyCompanionTest, AFewNoticesAtATimeRememberedWhenTheServiceAnswers)
{
    ProfileList profiles;
    QStringList names;
    for (int j = 0; j < 5; ++j) {
        names << QStringLiteral("П%1").arg(j);
        // Profile j is 230 − j days old. 230 is 10 × 23, so П0 is on a physical day today, and П4,
        // at 226 days, reaches 230 within the seven days ahead.
        profiles.push_back(makeRecord(names.back(), formatDateText(clock.today().addDays(-230 + j)), 0, j == 0));
    }
    startWith(profiles);
    ReminderFile file;
    // The fields are enabled, days ahead and all profiles, in the order the dialog test below
    // fills them.
    file.settings = {true, 7, true};
    saveReminderFile(folder.path(), file, clock.today());
    const QByteArray fileBefore = folder.read("data/reminders.txt");
    notifier.holdAnswers = true;

    companion->showDueReminders();
    // Five profiles with two counted in the last notice mean kRemindersAtOnce individual notices,
    // plus that one, add up to all five.
    ASSERT_EQ(notifier.sent.size(), DailyCompanion::kRemindersAtOnce + 1) << sentSummaries().join('|').toStdString();
    EXPECT_EQ(notifier.sent.back().summary, QStringLiteral("Ещё у 2 профилей критические дни"));
    QStringList reminded;
    for (std::size_t i = 0; i < DailyCompanion::kRemindersAtOnce; ++i)
        reminded << notifier.sent[i].summary.section(QLatin1Char('('), -1).chopped(1);
    QStringList rest = notifier.sent.back().body.split(QStringLiteral(", "));
    EXPECT_EQ(QStringList(reminded + rest).size(), 5);
    for (const QString& name : names)
        EXPECT_TRUE(reminded.contains(name) || rest.contains(name)) << name.toStdString();
    // Sent, not answered: nothing remembered yet.
    EXPECT_EQ(folder.read("data/reminders.txt"), fileBefore);

    // Asked again before the answers: only the rest, none twice.
    companion->showDueReminders();
    // The second call sends only the two profiles that the summary counted, each once, and no new
    // summary.
    ASSERT_EQ(notifier.sent.size(), DailyCompanion::kRemindersAtOnce + 3) << sentSummaries().join('|').toStdString();
    QStringList second;
    for (std::size_t i = DailyCompanion::kRemindersAtOnce + 1; i < notifier.sent.size(); ++i)
        second << notifier.sent[i].summary.section(QLatin1Char('('), -1).chopped(1);
    second.sort();
    rest.sort();
    EXPECT_EQ(second, rest);

    // The service did not take them: they come again.
    notifier.release(false);
    companion->showDueReminders();
    EXPECT_EQ(notifier.sent.size(), 2 * DailyCompanion::kRemindersAtOnce + 4);
    // Accepted answers are written to the file for at least the batch.
    notifier.release(true);
    EXPECT_EQ(loadReminderFile(folder.path()).shown.size() >= 3, true);
    companion->showDueReminders();
    notifier.release(true);
    // Every profile reminded once taken; nothing more to say.
    const std::size_t all = notifier.sent.size();
    companion->showDueReminders();
    EXPECT_EQ(notifier.sent.size(), all);
    EXPECT_TRUE(reportedErrors().empty());
}

// The memory tells people apart by name and birth date: the second Анна
// (born 21 252 days earlier, the same critical days) is reminded too.
TEST_F(DailyCompanionTest, TwoProfilesOfOneNameAreRemindedEach)
{
    // The second Анна is 23 × 28 × 33 = 21252 days older. That is a common multiple of the three
    // periods, so both women share every critical day.
    const QDate born(2024, 3, 1);
    startWith({makeRecord(QStringLiteral("Анна"), formatDateText(born), 0, 1),
               makeRecord(QStringLiteral("Анна"), formatDateText(born.addDays(-23 * 28 * 33)))});
    companion->showDueReminders();
    ASSERT_EQ(notifier.sent.size(), 1u);
    // Selecting the other Анна sends her own notice with the same summary. After that both are
    // remembered, so switching back sends nothing.
    form->profileCombo->setCurrentIndex(1);
    companion->showDueReminders();
    ASSERT_EQ(notifier.sent.size(), 2u);
    EXPECT_EQ(notifier.sent[1].summary, notifier.sent[0].summary);
    companion->showDueReminders();
    form->profileCombo->setCurrentIndex(0);
    companion->showDueReminders();
    EXPECT_EQ(notifier.sent.size(), 2u);
}

TEST_F(DailyCompanionTest, TodayMovesPastMidnightAndTheViewedDayFollowsUnlessPicked)
{
    startWithTwo();
    const QDate first = clock.today();
    // The calendar marks today in bold, so bold follows the clock as it moves.
    const auto bold = [&](QDate day) { return form->calendar->dateTextFormat(day).fontWeight() == QFont::Bold; };
    EXPECT_TRUE(bold(first));
    const QString levelsBefore = form->dayPanel->physicalLabel->text();

    clock.setToday(first.addDays(1));
    // checkDate sees the clock's new day. The selection was still on the old today, so it moves,
    // and the day panel shows the new levels.
    companion->checkDate();
    EXPECT_EQ(form->calendar->selectedDate(), first.addDays(1));
    EXPECT_NE(form->dayPanel->physicalLabel->text(), levelsBefore); // the panel shows the new day
    EXPECT_TRUE(bold(first.addDays(1)));
    EXPECT_FALSE(bold(first));

    // A day the user picked stays picked.
    form->calendar->setSelectedDate(QDate(2024, 3, 1));
    clock.setToday(first.addDays(2));
    companion->checkDate();
    EXPECT_EQ(form->calendar->selectedDate(), QDate(2024, 3, 1));
    EXPECT_TRUE(bold(first.addDays(2)));
    EXPECT_FALSE(bold(first.addDays(1)));
    // The new day's reminders came with it (Анна: physical on 17.03 after 16.03's none).
    EXPECT_FALSE(notifier.sent.empty());
    EXPECT_TRUE(sentSummaries().join('|').contains(QStringLiteral("(Анна)")));
}

TEST_F(DailyCompanionTest, RemindersDialogTakesTypedDaysAndIsSavedAtOnce)
{
    startWithTwo();
    onNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<RemindersDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->enabledBox->isChecked());
        EXPECT_EQ(dialog->daysAheadBox->value(), 1);
        EXPECT_TRUE(dialog->selectedProfileButton->isChecked());
        dialog->daysAheadBox->setFocus();
        // Ctrl+A selects the field. A typed 9 is refused because the box stops at 7. Backspace
        // then clears the field, and 3 is typed instead.
        keyClick(dialog->daysAheadBox, Qt::Key_A, Qt::ControlModifier);
        keyClicks(dialog->daysAheadBox, QStringLiteral("9")); // beyond 7: not taken
        keyClick(dialog->daysAheadBox, Qt::Key_Backspace);
        keyClicks(dialog->daysAheadBox, QStringLiteral("3"));
        // On the indicator: a radio button takes clicks on its mark and text only.
        mouseClick(dialog->allProfilesButton, QPoint(6, dialog->allProfilesButton->height() / 2));
        dialog->accept();
    });
    // Accepting saves the settings straight away and sends what they now cover without another
    // showDueReminders.
    companion->onReminders();
    const ReminderFile file = loadReminderFile(folder.path());
    EXPECT_EQ(file.settings, (ReminderSettings{true, 3, true}));
    // What the new choice brings in is shown at once.
    EXPECT_EQ(notifier.sent.size(), 2u);

    onNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<RemindersDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // A rejected dialog writes nothing, even though it was unchecked.
        dialog->enabledBox->setChecked(false);
        dialog->reject();
    });
    companion->onReminders();
    EXPECT_EQ(loadReminderFile(folder.path()).settings, (ReminderSettings{true, 3, true}));
}

TEST_F(DailyCompanionTest, SavedBackupHoldsEveryProfileAndTheCurrentMark)
{
    folder.write("logo/1.bmp", bmp(Qt::red));
    startWith({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.03.2024"), 1, 1),
               makeRecord(QStringLiteral("Борис"), QStringLiteral("05.03.2024"))});
    // Борис is made current, so the backup must carry his selected mark and not the stored one on
    // Анна.
    form->profileCombo->setCurrentIndex(1);
    const QString path = folder.file("copy.velmora-profiles");
    companion->setSaveBackupChooser([&](QWidget*, const QString& suggested) {
        // The suggested name carries the clock's date, 2024-03-15.
        EXPECT_TRUE(suggested.endsWith(QStringLiteral("velmora-профили-2024-03-15.velmora-profiles")));
        return path;
    });
    companion->onSaveBackup();
    const ProfileBackup backup = readProfileBackup(path);
    ASSERT_EQ(backup.profiles.size(), 2u);
    EXPECT_EQ(backup.profiles[0].logo, 1);
    EXPECT_FALSE(backup.profiles[0].selected);
    EXPECT_TRUE(backup.profiles[1].selected);
    // The logo that Анна's index points to is stored byte for byte in the backup.
    EXPECT_EQ(backup.logos.at(1), bmp(Qt::red));
    ASSERT_EQ(prompter.prompts.size(), 1u);
    EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Information);
}

TEST_F(DailyCompanionTest, LoadingShowsWhatItAddsAndMergesAtOnce)
{
    startWithTwo();
    TempFolder other;
    other.write("logo/1.bmp", bmp(Qt::blue));
    const QString path = other.file("copy");
    // The third argument to makeProfileBackup is the index of the selected profile, as the
    // first-start test's check on currentProfileIndex shows.
    writeProfileBackup(path, makeProfileBackup(other.path(),
                                               {makeRecord(QStringLiteral("Анна"), QStringLiteral("01.03.2024")),
                                                makeRecord(QStringLiteral("Вера"), QStringLiteral("03.03.2003"), 1)},
                                               0));
    companion->setOpenBackupChooser([&](QWidget*, const QString&) { return path; });
    const QByteArray datesBefore = folder.read(kDates);

    // Cancelled: nothing changes.
    onNextModal([](QWidget* modal) { modal->close(); });
    companion->onLoadBackup();
    EXPECT_EQ(form->profiles().size(), 2u);
    EXPECT_EQ(folder.read(kDates), datesBefore);
    EXPECT_FALSE(folder.exists("logo/1.bmp"));

    onNextModal([](QWidget* modal) {
        auto* preview = qobject_cast<BackupPreviewDialog*>(modal);
        ASSERT_NE(preview, nullptr);
        ASSERT_EQ(preview->addedList->model()->rowCount(), 1);
        // Вера is new and is added. Анна has the same name and birth date as an existing profile,
        // so she is skipped.
        EXPECT_EQ(preview->addedList->model()->index(0, 0).data().toString(), QStringLiteral("Вера  -  03.03.2003"));
        ASSERT_EQ(preview->skippedList->model()->rowCount(), 1);
        EXPECT_EQ(preview->skippedList->model()->index(0, 0).data().toString(), QStringLiteral("Анна  -  01.03.2024"));
        // A reader hears which list is which.
        EXPECT_EQ(preview->addedList->accessibleName(), QStringLiteral("Будут добавлены (1):"));
        EXPECT_TRUE(preview->skippedList->accessibleName().startsWith(QStringLiteral("Уже есть, пропускаются")));
        mouseClick(preview->buttons->buttons().at(0));
    });
    companion->onLoadBackup();
    ASSERT_EQ(form->profiles().size(), 3u);
    EXPECT_EQ(form->profileCombo->count(), 3);
    // Merging keeps the current profile. The added Вера keeps her logo index 1, and its image is
    // copied into this folder.
    EXPECT_EQ(form->profileCombo->currentIndex(), 0); // Анна stays current
    EXPECT_EQ(form->profiles()[2].LogoIndex, 1);
    EXPECT_EQ(folder.read("logo/1.bmp"), bmp(Qt::blue));
    ASSERT_EQ(savedProfiles().size(), 3u); // on disk at once
    EXPECT_EQ(savedProfiles()[2].Name, QStringLiteral("Вера"));
    EXPECT_TRUE(reportedErrors().empty());
    ASSERT_FALSE(prompter.prompts.empty());
    EXPECT_EQ(prompter.prompts.back().text, QStringLiteral("Из копии добавлено профилей: 1, пропущено (такие уже есть): 1."));

    // The file the load wrote is the program's own: the next save asks nothing.
    prompter.clear();
    form->profileCombo->setCurrentIndex(2);
    form->onProfileChange();
    // The dates file was written by the program itself, so the next save finds no outside change
    // to ask about.
    EXPECT_TRUE(prompter.prompts.empty()) << prompter.prompts[0].text.toStdString();
    EXPECT_EQ(savedProfiles()[2].Selected, 1);
}

TEST_F(DailyCompanionTest, AFirstStartRestoresABackupWholeInsteadOfAFirstProfile)
{
    TempFolder other;
    other.write("logo/1.bmp", bmp(Qt::blue));
    other.write("logo/2.bmp", bmp(Qt::red));
    const ProfileBackup backup = makeProfileBackup(
        other.path(),
        {makeRecord(QStringLiteral("Анна"), QStringLiteral("01.03.2024"), 2),
         makeRecord(QStringLiteral("Вера"), QStringLiteral("03.03.2003"), 1)},
        1);
    const QString path = other.file("copy");
    writeProfileBackup(path, backup);

    // create() starts with no profiles, so the window opens the first-start profile editor, and
    // the hook below handles it.
    create();
    companion = new DailyCompanion(*form, windows->specialDaysWindow, notifier, clock);
    companion->setOpenBackupChooser([&](QWidget*, const QString&) { return path; });
    onNextModal([](QWidget* modal) {
        auto* editor = qobject_cast<ProfileEditor*>(modal);
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->restoreButton->isVisible());
        // The preview's hook is registered before the click that opens it, because the click
        // blocks until the preview closes.
        onNextModal([](QWidget* preview) {
            mouseClick(qobject_cast<BackupPreviewDialog*>(preview)->buttons->buttons().at(0));
        });
        mouseClick(editor->restoreButton);
    });
    showMainWindow(*windows);
    QApplication::processEvents();

    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(windows->profileEditor->isVisible());
    EXPECT_EQ(form->profileCombo->currentText(), form->currentCaption());
    EXPECT_EQ(form->currentProfileIndex(), 1); // the backup's selection
    // Profiles, selection and logos as they were: a backup made now is the same.
    EXPECT_EQ(makeProfileBackup(folder.path(), savedProfiles(), 1), backup);
    ASSERT_FALSE(prompter.prompts.empty());
    EXPECT_EQ(prompter.prompts.back().text, QStringLiteral("Из копии добавлено профилей: 2, пропущено (такие уже есть): 0."));

    // Later, as a profile editor, it offers no restore.
    onNextModal([](QWidget* modal) {
        auto* editor = qobject_cast<ProfileEditor*>(modal);
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(editor->restoreButton->isVisible());
        editor->reject();
    });
    // Once profiles exist, the new-profile editor hides the restore button.
    form->newProfileAction->trigger();
}

// A dates file this run could not read (a link whose target is not
// mounted) may hold profiles: a load never writes over it.
TEST_F(DailyCompanionTest, ALoadNeverWritesOverADatesFileThisRunDidNotRead)
{
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("data"))));
    const QString target = folder.file(QStringLiteral("unmounted/dates.qdn"));
    // The dates file is a link to a file that does not exist, so this run cannot read it.
    ASSERT_TRUE(QFile::link(target, folder.file(kDates)));
    TempFolder other;
    const QString path = other.file("copy");
    writeProfileBackup(path, makeProfileBackup(other.path(),
                                               {makeRecord(QStringLiteral("Вера"), QStringLiteral("03.03.2003"))}, 0));
    // The guard covers start-up only. It is released before the load so the preview can open.
    auto guard = guardAgainstModals(); // no first-start editor: this is no first start
    create();
    showMainWindow(*windows);
    guard.reset();
    companion = new DailyCompanion(*form, windows->specialDaysWindow, notifier, clock);
    companion->setOpenBackupChooser([&](QWidget*, const QString&) { return path; });
    onNextModal([](QWidget* modal) { mouseClick(qobject_cast<BackupPreviewDialog*>(modal)->buttons->buttons().at(0)); });
    companion->onLoadBackup();

    // The loaded profile is kept in the window only. Neither the link nor its missing target is
    // written.
    EXPECT_EQ(form->profiles().size(), 1u); // in the window, for this run
    const QFileInfo link(folder.file(kDates));
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.symLinkTarget(), target);
    EXPECT_FALSE(QFileInfo::exists(target));
    // skipSaveOnClose keeps the teardown's close from saving over the link.
    form->skipSaveOnClose = true;
}

TEST_F(DailyCompanionTest, ALoadOverAFileAnotherProgramReplacedAsksFirst)
{
    startWithTwo();
    TempFolder other;
    const QString path = other.file("copy");
    writeProfileBackup(path, makeProfileBackup(other.path(),
                                               {makeRecord(QStringLiteral("Вера"), QStringLiteral("03.03.2003"))}, 0));
    companion->setOpenBackupChooser([&](QWidget*, const QString&) { return path; });
    // The dates file is replaced on disk after start-up, as if by another program.
    const QByteArray replaced = recordBytes({makeRecord(QStringLiteral("Из другой программы"), QStringLiteral("02.02.1972"), 0, 1)});
    QFile::remove(folder.file(kDates));
    folder.write(kDates, replaced);

    onNextModal([](QWidget* modal) { mouseClick(qobject_cast<BackupPreviewDialog*>(modal)->buttons->buttons().at(0)); });
    // The third choice answers the outside-change prompt with cancel, so the replaced bytes must
    // survive.
    prompter.answerChoice(2); // Отмена: the file on disk stays
    companion->onLoadBackup();
    ASSERT_FALSE(prompter.prompts.empty());
    EXPECT_TRUE(prompter.prompts[0].text.startsWith(QStringLiteral("Файл профилей изменён другой программой")))
        << prompter.prompts[0].text.toStdString();
    EXPECT_EQ(folder.read(kDates), replaced);
    form->skipSaveOnClose = true;
}

TEST_F(DailyCompanionTest, ADamagedOrForeignFileIsRefusedWithItsReasonAndChangesNothing)
{
    startWithTwo();
    const QByteArray datesBefore = folder.read(kDates);
    TempFolder other;
    QByteArray good = profileBackupBytes(
        makeProfileBackup(other.path(), {makeRecord(QStringLiteral("Вера"), QStringLiteral("03.03.2003"))}, 0));
    QByteArray damaged = good;
    // The first byte of the first date in the backup is changed from '0' to '1', so the bytes
    // still parse but the checksum no longer matches.
    damaged[damaged.indexOf("03.03.2003")] = '1';
    const struct {
        QByteArray bytes;
        const char* reason;
    } cases[] = {{damaged, "контрольная сумма не сходится"}, {folder.read(kDates), "это не копия профилей Velmora"}};
    for (const auto& c : cases) {
        other.write("copy", c.bytes);
        companion->setOpenBackupChooser([&](QWidget*, const QString&) { return other.file("copy"); });
        prompter.clear();
        // No preview may open for a refused file. The only prompt is the error.
        auto guard = guardAgainstModals();
        companion->onLoadBackup();
        ASSERT_EQ(prompter.prompts.size(), 1u);
        EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Error);
        EXPECT_TRUE(prompter.prompts[0].text.contains(QString::fromUtf8(c.reason))) << prompter.prompts[0].text.toStdString();
        EXPECT_EQ(form->profiles().size(), 2u);
        EXPECT_EQ(folder.read(kDates), datesBefore);
    }
}

TEST_F(DailyCompanionTest, CalendarExportWritesTheViewedProfilesDays)
{
    startWithTwo();
    form->calendar->setSelectedDate(QDate(2024, 4, 1));
    const QString path = folder.file("days.ics");
    companion->setCalendarChooser([&](QWidget* parent, const QString& suggested) {
        // The export runs from the special-days window's context action, so its dialog has that
        // window as parent. The suggested name holds the viewed profile and the viewed day.
        EXPECT_EQ(parent, windows->specialDaysWindow.get());
        EXPECT_TRUE(suggested.endsWith(QStringLiteral("/velmora-Анна-2024-04-01.ics"))) << suggested.toStdString();
        return path;
    });
    windows->specialDaysWindow->actions()[0]->trigger();
    const QByteArray expected = profileCalendarBytes(QStringLiteral("Анна"), QStringLiteral("01.03.2024"),
                                                     QDate(2024, 4, 1), DailyCompanion::kCalendarDays,
                                                     Algorithm::Ordinary, QDateTime(QDate(2000, 1, 1), QTime(), Qt::UTC));
    // DTSTAMP lines record when a file was written, so they are dropped before comparing with
    // bytes built with a fixed stamp.
    const auto withoutStamps = [](QByteArray bytes) {
        QByteArrayList kept;
        for (const QByteArray& line : bytes.split('\n')) {
            if (!line.startsWith("DTSTAMP:"))
                kept << line;
        }
        return kept.join('\n');
    };
    EXPECT_EQ(withoutStamps(folder.read("days.ics")), withoutStamps(expected));
    ASSERT_EQ(prompter.prompts.size(), 1u);
    EXPECT_TRUE(prompter.prompts[0].text.contains(QStringLiteral("01.04.2024")));

    // Cancelled: nothing written.
    QFile::remove(path);
    // An empty path from the chooser means cancel, and no file is created.
    companion->setCalendarChooser([](QWidget*, const QString&) { return QString(); });
    windows->specialDaysWindow->actions()[0]->trigger();
    EXPECT_FALSE(folder.exists("days.ics"));
}

// Neither save dialog writes onto the program's own files, however the
// chosen path names them: an error box names the file and nothing changes.
TEST_F(DailyCompanionTest, SaveDialogsRefuseTheProgramsOwnFiles)
{
    folder.write("logo/1.bmp", bmp(Qt::red));
    folder.write("data/reminders.txt", "reminders 1\n");
    startWithTwo();
    // A link to the data folder and a link to the dates file give two more ways to name the
    // program's files.
    ASSERT_TRUE(QFile::link(folder.file("data"), folder.file("linked")));
    ASSERT_TRUE(QFile::link(folder.file("data/dates.qdn"), folder.file("to-dates.ics")));
    folder.write("kept.ics", "mine");
    ASSERT_TRUE(QFile::setPermissions(folder.file("kept.ics"), QFileDevice::ReadOwner));
    const QString cwd = QDir::currentPath();
    // The working directory moves into the folder, so the relative spelling "data/settings.qdn"
    // resolves to the program's own data.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const struct {
        const char* name;
        QString path;
        const char* why;
    } spellings[] = {
        {"the profiles", folder.file("data/dates.qdn"), "файл данных программы"},
        {"relative", QStringLiteral("data/settings.qdn"), "файл данных программы"},
        {"..", folder.file("logo/../data/reminders.txt"), "файл данных программы"},
        {"a new logo", folder.file("logo/2.bmp"), "файл данных программы"},
        {"linked folder", folder.file("linked/dates.qdn"), "файл данных программы"},
        {"link to a file", folder.file("to-dates.ics"), "файл данных программы"},
        {"/proc/self/cwd", QStringLiteral("/proc/self/cwd/data/dates.qdn"), "файл данных программы"},
        {"read-only file", folder.file("kept.ics"), "защищён от записи"},
    };
    // A snapshot of the data and logo folders shows later that no file was created, such as
    // logo/2.bmp.
    const QStringList before = QDir(folder.file("data")).entryList(QDir::Files) + QDir(folder.file("logo")).entryList(QDir::Files);
    const QByteArray dates = folder.read(kDates);
    for (const auto& s : spellings) {
        // Each spelling goes through both the backup save and the calendar export, and each must
        // end in exactly one error that names the path as typed.
        for (const bool backup : {true, false}) {
            prompter.prompts.clear();
            const auto chooser = [&](QWidget*, const QString&) { return s.path; };
            if (backup) {
                companion->setSaveBackupChooser(chooser);
                companion->onSaveBackup();
            } else {
                companion->setCalendarChooser(chooser);
                windows->specialDaysWindow->actions()[0]->trigger();
            }
            const std::string what = std::string(s.name) + (backup ? " backup" : " calendar");
            ASSERT_EQ(prompter.prompts.size(), 1u) << what;
            EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Error) << what;
            const QString& text = prompter.prompts[0].text;
            EXPECT_TRUE(text.contains(QStringLiteral("не записан")) && text.contains(QString::fromUtf8(s.why))
                        && text.contains(QDir::toNativeSeparators(s.path)))
                << what << ": " << text.toStdString();
        }
    }
    QDir::setCurrent(cwd);
    EXPECT_EQ(QDir(folder.file("data")).entryList(QDir::Files) + QDir(folder.file("logo")).entryList(QDir::Files), before);
    EXPECT_EQ(folder.read(kDates), dates);
    EXPECT_EQ(folder.read("data/reminders.txt"), QByteArray("reminders 1\n"));
    EXPECT_EQ(folder.read("kept.ics"), QByteArray("mine"));
}

// A calendar that would run past the last day with a four-digit year stops
// there, and the box says so.
TEST_F(DailyCompanionTest, CalendarExportStopsAtTheLastDayAndSaysSo)
{
    startWithTwo();
    // The viewed day moves to 01.12.9999. The calendar would run past the last four-digit year, so
    // the export must stop at 31.12.9999.
    form->calendar->setMaximumDate(QDate(9999, 12, 31));
    form->calendar->setSelectedDate(QDate(9999, 12, 1));
    ASSERT_EQ(form->viewedDate(), QDate(9999, 12, 1));
    companion->setCalendarChooser([&](QWidget*, const QString&) { return folder.file("end.ics"); });
    windows->specialDaysWindow->actions()[0]->trigger();
    const QByteArray file = folder.read("end.ics");
    EXPECT_TRUE(file.contains("DTSTART;VALUE=DATE:9999")) << file.toStdString();
    for (const QByteArray& line : file.split('\n')) {
        if (line.contains(";VALUE=DATE:"))
            EXPECT_EQ(line.trimmed().size() - line.indexOf(':') - 1, 8) << line.toStdString();
    }
    ASSERT_EQ(prompter.prompts.size(), 1u);
    EXPECT_TRUE(prompter.prompts[0].text.contains(QStringLiteral("кончается 31.12.9999"))) << prompter.prompts[0].text.toStdString();
}

} // namespace
} // namespace velmora::test
