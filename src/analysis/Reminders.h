#pragma once
// Which critical days to remind of, and the reminder texts.
#include "analysis/CriticalDays.h"
#include "core/ProfileStore.h"
#include "core/ReminderFile.h"

#include <QDate>
#include <QString>
#include <cstddef>
#include <limits>
#include <vector>

namespace velmora {

struct ReminderDay {
    QDate date;
    CriticalDay critical;
};

// One notification: a profile's critical days not reminded of yet.
struct Reminder {
    QString name;
    QString birthDate;
    std::vector<ReminderDay> days; // ascending
    QString summary;               // "Завтра критический день: физ+эмо (Анна)"
    QString body;                  // one line per day
};

// "физ", "физ+эмо", "физ+эмо+инт".
QString criticalRhythmsText(const CriticalDay& day);

// The critical days of a birth date from today to today + daysAhead.
// Throws DateConversionError for a birth date that is not a date.
std::vector<ReminderDay> criticalDaysAhead(const QString& birthDate, const QDate& today, int daysAhead,
                                           Algorithm algorithm);

// The reminders due today: one per profile (the current one, or every one)
// with critical days in the window that `shown` does not hold. Nothing when
// reminders are off. Profiles whose birth date is no date are left out.
// Only the first `withTexts` get their summary and body: the rest are sent
// later, and counted and named now.
std::vector<Reminder> dueReminders(const ProfileList& profiles, int currentIndex, const ReminderSettings& settings,
                                   const std::set<ShownReminder>& shown, const QDate& today, Algorithm algorithm,
                                   std::size_t withTexts = std::numeric_limits<std::size_t>::max());

// Adds the reminder's days to the memory.
void rememberShown(const Reminder& reminder, std::set<ShownReminder>& shown);

} // namespace velmora
