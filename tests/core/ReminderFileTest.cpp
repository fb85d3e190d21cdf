/*
 * Tests how the reminder file in data/reminders.txt is loaded, saved and pruned. loadReminderFile
 * and saveReminderFile work on a folder, reminderFileFromBytes parses bytes directly, and
 * keepDaysThatMatter trims a set of shown reminders against a given today. Each test uses its own
 * TempFolder or only bytes, so no state is shared between tests. Together the expectations fix the
 * format: a header line, tab-separated key and value lines, and shown lines carrying an ISO date,
 * a date text and a name. A missing file gives the defaults, and lines the reader does not know
 * are skipped.
 */
#include "core/ReminderFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::TempFolder;

namespace {

TEST(ReminderFile, MissingFileGivesTheDefaults)
{
    // A fresh folder has no reminders file, so the loader must fall back to defaults rather than
    // throw; gtest fails the test on any uncaught exception.
    TempFolder folder;
    const ReminderFile file = loadReminderFile(folder.path());
    EXPECT_TRUE(file.settings.enabled);
    EXPECT_EQ(file.settings.daysAhead, 1);
    EXPECT_FALSE(file.settings.allProfiles);
    EXPECT_TRUE(file.shown.empty());
}

TEST(ReminderFile, SavedChoicesAndComingDaysReadBackAndPastDaysAreDropped)
{
    TempFolder folder;
    ReminderFile file;
    // The braces follow the member order enabled, daysAhead, allProfiles, which the header bytes
    // below show written as enabled 0, days 5, profiles all.
    file.settings = {false, 5, true};
    const QDate today(2024, 3, 15);
    // One entry for yesterday, one for today and one two days ahead; the tab inside the last name
    // checks that a field separator within a name survives the round trip.
    file.shown = {shownReminderFor(today.addDays(-1), "01.01.1990", "Анна"),
                  shownReminderFor(today, "01.01.1990", "Анна"),
                  shownReminderFor(today.addDays(2), "12.12.1985", "Бо\tрис")};
    // The save is given today so it can drop the 2024-03-14 entry, which is before today; only the
    // other two come back.
    saveReminderFile(folder.path(), file, today);

    const QByteArray bytes = folder.read("data/reminders.txt");
    // Only the head is fixed: the header with format version 1, then the three settings in this
    // order. The shown lines after it are checked through the load, not byte for byte.
    EXPECT_TRUE(bytes.startsWith("VELMORA-REMINDERS\t1\nenabled\t0\ndays\t5\nprofiles\tall\n"));
    const ReminderFile loaded = loadReminderFile(folder.path());
    EXPECT_EQ(loaded.settings, file.settings);
    EXPECT_EQ(loaded.shown, std::set<ShownReminder>({shownReminderFor(today, "01.01.1990", "Анна"),
                                                     shownReminderFor(today.addDays(2), "12.12.1985", "Бо\tрис")}));
}

TEST(ReminderFile, UnknownAndBadLinesAreSkippedAndDaysAreKeptInRange)
{
    // Version 2 in the header, an unknown key, a days value of 40 and a shown line whose date is
    // not ISO all appear, and the reader keeps going past each of them.
    const ReminderFile file = reminderFileFromBytes("VELMORA-REMINDERS\t2\nsound\ton\ndays\t40\n"
                                                    "shown\tyesterday\tx\ty\nshown\t2024-03-16\t01.01.1990\tA\n");
    // 40 is above the bound, so it is clamped to kMaxDaysAhead instead of being reset to the
    // default of 1.
    EXPECT_EQ(file.settings.daysAhead, ReminderSettings::kMaxDaysAhead);
    // There is no enabled line, so the default stays on.
    EXPECT_TRUE(file.settings.enabled);
    ASSERT_EQ(file.shown.size(), 1u);
    EXPECT_EQ(file.shown.begin()->day, QDate(2024, 3, 16));
}

TEST(ReminderFile, CrLfLineEndsReadAsLf)
{
    const QByteArray lf = "VELMORA-REMINDERS\t1\nenabled\t0\ndays\t3\nprofiles\tall\nshown\t2024-03-16\t01.01.1990\tA\n";
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    const ReminderFile expected = reminderFileFromBytes(lf);
    // The LF parse is asserted first, so any difference below can only come from the CR bytes.
    ASSERT_EQ(expected.settings, (ReminderSettings{false, 3, true}));
    const ReminderFile read = reminderFileFromBytes(crlf);
    EXPECT_EQ(read.settings, expected.settings);
    EXPECT_EQ(read.shown, expected.shown);
}

// A file over the size limit (an older copy of the program let it grow)
// still gives its choices, and the next save makes it small again.
TEST(ReminderFile, AnOversizedFileIsReadByItsHeadAndSavedSmall)
{
    TempFolder folder;
    const QDate today(2024, 3, 15);
    QByteArray bytes = "VELMORA-REMINDERS\t1\nenabled\t0\ndays\t7\nprofiles\tall\n";
    // Lines are appended until the bytes pass 5 MiB. Dates cycle over eight days from today and
    // each name carries its counter i, so no two lines are equal.
    for (int i = 0; bytes.size() <= 5 * 1024 * 1024; ++i) {
        bytes += "shown\t" + today.addDays(i % 8).toString(Qt::ISODate).toLatin1() + "\t01.01.1990\tИмя "
                 + QByteArray::number(i) + '\n';
    }
    folder.write("data/reminders.txt", bytes);
    ReminderFile file;
    // The load must not throw at this size. The settings at the head must be read, and at least
    // some shown lines must also be kept.
    ASSERT_NO_THROW(file = loadReminderFile(folder.path()));
    EXPECT_EQ(file.settings, (ReminderSettings{false, 7, true}));
    EXPECT_FALSE(file.shown.empty());
    // Saving with the same today keeps only a bounded set of entries, and that set must fit in 1
    // MiB.
    saveReminderFile(folder.path(), file, today);
    EXPECT_LE(folder.read("data/reminders.txt").size(), 1024 * 1024);
}

// Only days that can still be reminded of are kept, and never more than the
// bound: a long list of profiles reminded day after day keeps the file small.
TEST(ReminderFile, MemoryKeepsTodayToTheLastDayAheadWithinABound)
{
    const QDate today(2024, 3, 15);
    std::set<ShownReminder> shown;
    shown.insert(shownReminderFor(today.addDays(-1), "01.01.1990", "вчера"));
    shown.insert(shownReminderFor(today.addDays(ReminderSettings::kMaxDaysAhead + 1), "01.01.1990", "потом"));
    // kMaxShownReminders + 100 distinct names are spread over today to today + kMaxDaysAhead, so
    // the set is still over the bound after the two out-of-range entries go and must also be cut.
    for (std::size_t i = 0; i < kMaxShownReminders + 100; ++i)
        shown.insert(shownReminderFor(today.addDays(static_cast<int>(i % (ReminderSettings::kMaxDaysAhead + 1))),
                                      "01.01.1990", QString::number(i)));
    keepDaysThatMatter(shown, today);
    ASSERT_EQ(shown.size(), kMaxShownReminders);
    EXPECT_EQ(shown.begin()->day, today);
    EXPECT_LE(shown.rbegin()->day, today.addDays(ReminderSettings::kMaxDaysAhead));
    for (const ShownReminder& entry : shown)
        EXPECT_TRUE(entry.name != QStringLiteral("вчера") && entry.name != QStringLiteral("потом"));

    TempFolder folder;
    ReminderFile file;
    file.shown = shown;
    // Saving with tomorrow as today must drop the entries dated the old today.
    saveReminderFile(folder.path(), file, today.addDays(1));
    EXPECT_EQ(loadReminderFile(folder.path()).shown.begin()->day, today.addDays(1));
}

} // namespace
