#include "MainWindowFixture.h"
#include "analysis/Reminders.h"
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
        startWith({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.03.2024"), 0, 1),
                   makeRecord(QStringLiteral("Борис"), QStringLiteral("05.03.2024"))});
    }
    QStringList sentSummaries() const
    {
        QStringList list;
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
    EXPECT_EQ(captions(form->profilesMenu), QStringList({"Новый профиль", "Редактор профиля", "Удалить профиль", "-",
                                                 "Сохранить копию профилей…", "Загрузить из копии…"}));
    const QStringList settings = captions(form->settingsMenu);
    EXPECT_EQ(settings.mid(settings.size() - 4),
              QStringList({"-", "Сбросить все", "-", "Напоминания…"}));
    EXPECT_EQ(windows->specialDaysWindow->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(windows->specialDaysWindow->actions().size(), 1);
    EXPECT_EQ(windows->specialDaysWindow->actions()[0]->text(), QStringLiteral("Экспорт в календарь (.ics)…"));
}

TEST_F(DailyCompanionTest, RemindsOncePerProfileAndDayAcrossStarts)
{
    startWithTwo();
    companion->showDueReminders();
    // Default: the selected profile, today and tomorrow.
    ASSERT_EQ(notifier.sent.size(), 1u);
    EXPECT_EQ(notifier.sent[0].summary, QStringLiteral("Сегодня критический день: эмо (Анна)"));
    EXPECT_EQ(notifier.sent[0].body, QStringLiteral("Сегодня, 15.03.2024: эмо"));
    companion->showDueReminders();
    EXPECT_EQ(notifier.sent.size(), 1u);

    // A second start the same day shows nothing.
    delete companion;
    windows.reset();
    start();
    companion = new DailyCompanion(*form, windows->specialDaysWindow, notifier, clock);
    companion->showDueReminders();
    EXPECT_EQ(notifier.sent.size(), 1u);
    EXPECT_TRUE(prompter.prompts.empty());

    // Choosing all profiles brings Борис's day in, and only his.
    ReminderFile file = loadReminderFile(folder.path());
    file.settings.allProfiles = true;
    file.settings.daysAhead = 7;
    saveReminderFile(folder.path(), file, clock.today());
    companion->showDueReminders();
    EXPECT_EQ(sentSummaries().mid(1), QStringList({"Послезавтра критический день: инт (Анна)",
                                                   "Завтра критический день: физ (Борис)"}))
        << sentSummaries().join('|').toStdString();
}

TEST_F(DailyCompanionTest, WithoutAServiceNothingIsRememberedOrSaid)
{
    startWithTwo();
    notifier.serviceRunning = false;
    companion->showDueReminders();
    EXPECT_EQ(notifier.attempts, 1);
    EXPECT_FALSE(folder.exists("data/reminders.txt"));
    EXPECT_TRUE(prompter.prompts.empty());
    EXPECT_TRUE(reportedErrors().empty());
    // Once a service is there, the day is shown.
    notifier.serviceRunning = true;
    companion->showDueReminders();
    EXPECT_EQ(notifier.sent.size(), 1u);
}

TEST_F(DailyCompanionTest, TodayMovesPastMidnightAndTheViewedDayFollowsUnlessPicked)
{
    startWithTwo();
    const QDate first = clock.today();
    const auto bold = [&](QDate day) { return form->calendar->dateTextFormat(day).fontWeight() == QFont::Bold; };
    EXPECT_TRUE(bold(first));
    const QString levelsBefore = form->dayPanel->physicalLabel->text();

    clock.setToday(first.addDays(1));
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
        keyClick(dialog->daysAheadBox, Qt::Key_A, Qt::ControlModifier);
        keyClicks(dialog->daysAheadBox, QStringLiteral("9")); // beyond 7: not taken
        keyClick(dialog->daysAheadBox, Qt::Key_Backspace);
        keyClicks(dialog->daysAheadBox, QStringLiteral("3"));
        // On the indicator: a radio button takes clicks on its mark and text only.
        mouseClick(dialog->allProfilesButton, QPoint(6, dialog->allProfilesButton->height() / 2));
        dialog->accept();
    });
    companion->onReminders();
    const ReminderFile file = loadReminderFile(folder.path());
    EXPECT_EQ(file.settings, (ReminderSettings{true, 3, true}));
    // What the new choice brings in is shown at once.
    EXPECT_EQ(notifier.sent.size(), 2u);

    onNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<RemindersDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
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
    form->profileCombo->setCurrentIndex(1);
    const QString path = folder.file("copy.velmora-profiles");
    companion->setSaveBackupChooser([&](QWidget*, const QString& suggested) {
        EXPECT_TRUE(suggested.endsWith(QStringLiteral("velmora-профили-2024-03-15.velmora-profiles")));
        return path;
    });
    companion->onSaveBackup();
    const ProfileBackup backup = readProfileBackup(path);
    ASSERT_EQ(backup.profiles.size(), 2u);
    EXPECT_EQ(backup.profiles[0].logo, 1);
    EXPECT_FALSE(backup.profiles[0].selected);
    EXPECT_TRUE(backup.profiles[1].selected);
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
    writeProfileBackup(path, makeProfileBackup(other.path(),
                                               {makeRecord(QStringLiteral("Анна"), QStringLiteral("01.03.2024")),
                                                makeRecord(QStringLiteral("Вера"), QStringLiteral("03.03.2003"), 1)},
                                               0));
    companion->setOpenBackupChooser([&](QWidget*, const QString&) { return path; });
    const QByteArray datesBefore = folder.read(kDates);

    // Cancelled: nothing changes.
    onNextModal([](QWidget* modal) { modal->close(); });
    companion->onLoadBackup();
    EXPECT_EQ(form->Profiles.size(), 2u);
    EXPECT_EQ(folder.read(kDates), datesBefore);
    EXPECT_FALSE(folder.exists("logo/1.bmp"));

    onNextModal([](QWidget* modal) {
        auto* preview = qobject_cast<BackupPreviewDialog*>(modal);
        ASSERT_NE(preview, nullptr);
        ASSERT_EQ(preview->addedList->count(), 1);
        EXPECT_EQ(preview->addedList->item(0)->text(), QStringLiteral("Вера  -  03.03.2003"));
        ASSERT_EQ(preview->skippedList->count(), 1);
        EXPECT_EQ(preview->skippedList->item(0)->text(), QStringLiteral("Анна  -  01.03.2024"));
        mouseClick(preview->buttons->buttons().at(0));
    });
    companion->onLoadBackup();
    ASSERT_EQ(form->Profiles.size(), 3u);
    EXPECT_EQ(form->profileCombo->count(), 3);
    EXPECT_EQ(form->profileCombo->currentIndex(), 0); // Анна stays current
    EXPECT_EQ(form->Profiles[2].LogoIndex, 1);
    EXPECT_EQ(folder.read("logo/1.bmp"), bmp(Qt::blue));
    ASSERT_EQ(savedProfiles().size(), 3u); // on disk at once
    EXPECT_EQ(savedProfiles()[2].Name, QStringLiteral("Вера"));
    EXPECT_TRUE(reportedErrors().empty());
}

TEST_F(DailyCompanionTest, ADamagedOrForeignFileIsRefusedWithItsReasonAndChangesNothing)
{
    startWithTwo();
    const QByteArray datesBefore = folder.read(kDates);
    TempFolder other;
    QByteArray good = profileBackupBytes(
        makeProfileBackup(other.path(), {makeRecord(QStringLiteral("Вера"), QStringLiteral("03.03.2003"))}, 0));
    QByteArray damaged = good;
    damaged[damaged.indexOf("03.03.2003")] = '1';
    const struct {
        QByteArray bytes;
        const char* reason;
    } cases[] = {{damaged, "контрольная сумма не сходится"}, {folder.read(kDates), "это не копия профилей Velmora"}};
    for (const auto& c : cases) {
        other.write("copy", c.bytes);
        companion->setOpenBackupChooser([&](QWidget*, const QString&) { return other.file("copy"); });
        prompter.clear();
        auto guard = guardAgainstModals();
        companion->onLoadBackup();
        ASSERT_EQ(prompter.prompts.size(), 1u);
        EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Error);
        EXPECT_TRUE(prompter.prompts[0].text.contains(QString::fromUtf8(c.reason))) << prompter.prompts[0].text.toStdString();
        EXPECT_EQ(form->Profiles.size(), 2u);
        EXPECT_EQ(folder.read(kDates), datesBefore);
    }
}

TEST_F(DailyCompanionTest, CalendarExportWritesTheViewedProfilesDays)
{
    startWithTwo();
    form->calendar->setSelectedDate(QDate(2024, 4, 1));
    const QString path = folder.file("days.ics");
    companion->setCalendarChooser([&](QWidget* parent, const QString&) {
        EXPECT_EQ(parent, windows->specialDaysWindow.get());
        return path;
    });
    windows->specialDaysWindow->actions()[0]->trigger();
    const QByteArray expected = profileCalendarBytes(QStringLiteral("Анна"), QStringLiteral("01.03.2024"),
                                                     QDate(2024, 4, 1), DailyCompanion::kCalendarDays,
                                                     Algorithm::Ordinary, QDateTime(QDate(2000, 1, 1), QTime(), Qt::UTC));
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
    ASSERT_TRUE(QFile::link(folder.file("data"), folder.file("linked")));
    ASSERT_TRUE(QFile::link(folder.file("data/dates.qdn"), folder.file("to-dates.ics")));
    folder.write("kept.ics", "mine");
    ASSERT_TRUE(QFile::setPermissions(folder.file("kept.ics"), QFileDevice::ReadOwner));
    const QString cwd = QDir::currentPath();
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
    const QStringList before = QDir(folder.file("data")).entryList(QDir::Files) + QDir(folder.file("logo")).entryList(QDir::Files);
    const QByteArray dates = folder.read(kDates);
    for (const auto& s : spellings) {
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
