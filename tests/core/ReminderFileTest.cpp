#include "core/ReminderFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::TempFolder;

namespace {

TEST(ReminderFile, MissingFileGivesTheDefaults)
{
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
    file.settings = {false, 5, true};
    const QDate today(2024, 3, 15);
    file.shown = {shownReminderFor(today.addDays(-1), "01.01.1990", "Анна"),
                  shownReminderFor(today, "01.01.1990", "Анна"),
                  shownReminderFor(today.addDays(2), "12.12.1985", "Бо\tрис")};
    saveReminderFile(folder.path(), file, today);

    const QByteArray bytes = folder.read("data/reminders.txt");
    EXPECT_TRUE(bytes.startsWith("VELMORA-REMINDERS\t1\nenabled\t0\ndays\t5\nprofiles\tall\n"));
    const ReminderFile loaded = loadReminderFile(folder.path());
    EXPECT_EQ(loaded.settings, file.settings);
    EXPECT_EQ(loaded.shown, std::set<ShownReminder>({shownReminderFor(today, "01.01.1990", "Анна"),
                                                     shownReminderFor(today.addDays(2), "12.12.1985", "Бо\tрис")}));
}

TEST(ReminderFile, UnknownAndBadLinesAreSkippedAndDaysAreKeptInRange)
{
    const ReminderFile file = reminderFileFromBytes("VELMORA-REMINDERS\t2\nsound\ton\ndays\t40\n"
                                                    "shown\tyesterday\tx\ty\nshown\t2024-03-16\t01.01.1990\tA\n");
    EXPECT_EQ(file.settings.daysAhead, ReminderSettings::kMaxDaysAhead);
    EXPECT_TRUE(file.settings.enabled);
    ASSERT_EQ(file.shown.size(), 1u);
    EXPECT_EQ(file.shown.begin()->day, QDate(2024, 3, 16));
}

} // namespace
