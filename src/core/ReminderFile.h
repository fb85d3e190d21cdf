#pragma once
// The reminder choices and the memory of reminders already shown, kept in
// data/reminders.txt (UTF-8, LF, tab-separated; CR LF is read too):
//
//   VELMORA-REMINDERS<TAB>1
//   enabled<TAB>1                    on (1) or off (0)
//   days<TAB>1                       days ahead, 0 to 7
//   profiles<TAB>selected            "selected" or "all"
//   shown<TAB>yyyy-MM-dd<TAB><birth date><TAB><name>   (one per reminded day)
//
// Unknown lines are skipped, so a newer file still reads.
#include <QDate>
#include <QString>
#include <set>
#include <tuple>

namespace velmora {

struct ReminderSettings {
    static constexpr int kMaxDaysAhead = 7;

    bool enabled = true;
    int daysAhead = 1; // 1: today and tomorrow
    bool allProfiles = false;

    bool operator==(const ReminderSettings& other) const
    {
        return enabled == other.enabled && daysAhead == other.daysAhead && allProfiles == other.allProfiles;
    }
};

// One critical day of one profile that has been shown.
struct ShownReminder {
    QDate day;
    QString birthDate;
    QString name;

    bool operator<(const ShownReminder& other) const
    {
        return std::tie(day, birthDate, name) < std::tie(other.day, other.birthDate, other.name);
    }
    bool operator==(const ShownReminder& other) const
    {
        return std::tie(day, birthDate, name) == std::tie(other.day, other.birthDate, other.name);
    }
};

// The memory entry of a profile's day, as the file gives it back (a tab or
// line end in a text is stored as a blank).
ShownReminder shownReminderFor(QDate day, const QString& birthDate, const QString& name);

struct ReminderFile {
    ReminderSettings settings;
    std::set<ShownReminder> shown;
};

QString reminderFilePath(const QString& programFolder);

// The defaults when the file is missing; IoError when it cannot be read.
// Of a file over the size limit only the head is read.
ReminderFile loadReminderFile(const QString& programFolder);
ReminderFile reminderFileFromBytes(const QByteArray& bytes);
QByteArray reminderFileBytes(const ReminderFile& file);

// Only days that can still be reminded of: from `today` to the farthest day
// ahead, and no more than kMaxShownReminders of them (the nearest).
inline constexpr std::size_t kMaxShownReminders = 10000;
void keepDaysThatMatter(std::set<ShownReminder>& shown, QDate today);

// Writes through the one checked write path, keeping only the days that
// matter (see above), so the file never grows without bound.
void saveReminderFile(const QString& programFolder, ReminderFile file, QDate today);

} // namespace velmora
