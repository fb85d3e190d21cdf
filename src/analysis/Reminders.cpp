/*
 * Turns each profile's critical days in a window from today into notifications. dueReminders
 * chooses the profiles, gets their days through criticalDaysAhead and nextCriticalDays, and drops
 * days whose ShownReminder key is already in `shown`. It then writes a summary and body for the
 * first `withTexts` reminders. rememberShown puts a reminder's days into that set with the same
 * key, so calling it after a reminder is shown keeps later dueReminders calls from returning those
 * days again.
 */
#include "analysis/Reminders.h"

#include "analysis/SpecialDays.h"
#include "core/DateText.h"
#include "core/Errors.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmora {

namespace {

// Whole sentences per day, so a language may place the day where it likes.
QString reminderSummary(const QDate& day, const QDate& today, const QString& rhythms, const QString& name)
{
    // Days from today to the reminder day. Today, tomorrow and the day after tomorrow each get
    // their own sentence; any other distance names the date.
    switch (today.daysTo(day)) {
    case 0:
        return QCoreApplication::translate("velmora::Reminders", "Сегодня критический день: %1 (%2)")
            .arg(rhythms, name);
    case 1:
        return QCoreApplication::translate("velmora::Reminders", "Завтра критический день: %1 (%2)").arg(rhythms, name);
    case 2:
        return QCoreApplication::translate("velmora::Reminders", "Послезавтра критический день: %1 (%2)")
            .arg(rhythms, name);
    default:
        return QCoreApplication::translate("velmora::Reminders", "Критический день %1: %2 (%3)")
            .arg(listDateText(day), rhythms, name);
    }
}

// One line of the body: %1 the date, %2 the rhythms.
QString reminderLine(const QDate& day, const QDate& today)
{
    // Returns the pattern with its placeholders still open; dueReminders fills in %1 and %2.
    switch (today.daysTo(day)) {
    case 0: return QCoreApplication::translate("velmora::Reminders", "Сегодня, %1: %2");
    case 1: return QCoreApplication::translate("velmora::Reminders", "Завтра, %1: %2");
    case 2: return QCoreApplication::translate("velmora::Reminders", "Послезавтра, %1: %2");
    default: return QCoreApplication::translate("velmora::Reminders", "%1: %2");
    }
}

} // namespace

QString criticalRhythmsText(const CriticalDay& day)
{
    QStringList names;
    // The fixed order makes the text "физ+эмо+инт" whatever order the flags were set in.
    for (const Rhythm rhythm : {Rhythm::Physical, Rhythm::Emotional, Rhythm::Intellectual}) {
        if (day.has(rhythm))
            names << rhythmAbbreviation(rhythm);
    }
    return names.join(QLatin1Char('+'));
}

std::vector<ReminderDay> criticalDaysAhead(const QString& birthDate, const QDate& today, int daysAhead,
                                           Algorithm algorithm)
{
    const QDate birth = parseDateText(birthDate);
    // The day number of today counted from the birth date, so each found day maps back to a date
    // as birth + day.
    const std::int32_t start = computeDayNumber(birthDate, today);
    const std::vector<CriticalDay> found = nextCriticalDays(start, daysAhead + 1, algorithm);
    std::vector<ReminderDay> days;
    days.reserve(found.size());
    // At most one entry per day, so daysAhead + 1 entries cover the window.
    for (const CriticalDay& critical : found) {
        // The subtraction is done in 64 bits so it cannot overflow. Example: start 100, daysAhead
        // 3 keeps days 100 to 103 and stops at 104.
        if (static_cast<std::int64_t>(critical.day) - start > daysAhead)
            break;
        days.push_back({birth.addDays(critical.day), critical});
    }
    return days;
}

std::vector<Reminder> dueReminders(const ProfileList& profiles, int currentIndex, const ReminderSettings& settings,
                                   const std::set<ShownReminder>& shown, const QDate& today, Algorithm algorithm,
                                   std::size_t withTexts)
{
    std::vector<Reminder> reminders;
    if (!settings.enabled)
        return reminders;
    // An out-of-range current index, such as -1, falls back to selectedProfileIndex.
    const int selected = currentIndex >= 0 && currentIndex < static_cast<int>(profiles.size())
                             ? currentIndex
                             : selectedProfileIndex(profiles);
    for (int i = 0; i < static_cast<int>(profiles.size()); ++i) {
        if (!settings.allProfiles && i != selected)
            continue;
        const ProfileRecord& profile = profiles[static_cast<std::size_t>(i)];
        std::vector<ReminderDay> days;
        try {
            days = criticalDaysAhead(profile.BirthDate, today, settings.daysAhead, algorithm);
        } catch (const DateConversionError&) {
            continue; // the main window reports such a date when it is viewed
        } catch (const RangeError&) {
            // nextCriticalDays throws this when too few days remain before the end of the 32-bit
            // day range; that profile is skipped.
            continue;
        }
        Reminder reminder;
        reminder.name = profile.Name;
        reminder.birthDate = profile.BirthDate;
        // The file's form of the profile, made once for all its days.
        reminder.days.reserve(days.size());
        // The key is built once from the profile, and only its day changes per loop. With an empty
        // `shown` no key is made and every day is kept.
        ShownReminder key = shown.empty() ? ShownReminder() : shownReminderFor(QDate(), profile.BirthDate, profile.Name);
        for (const ReminderDay& day : days) {
            key.day = day.date;
            if (shown.empty() || !shown.count(key))
                reminder.days.push_back(day);
        }
        if (reminder.days.empty())
            continue;
        // Reminders past the first `withTexts` keep empty summary and body. This one is moved, as
        // nothing reads it afterwards.
        if (reminders.size() >= withTexts) {
            reminders.push_back(std::move(reminder));
            continue;
        }
        const ReminderDay& first = reminder.days.front();
        // The summary speaks only of the earliest day; the body lists them all.
        reminder.summary = reminderSummary(first.date, today, criticalRhythmsText(first.critical), profile.Name);
        QStringList lines;
        for (const ReminderDay& day : reminder.days)
            lines << reminderLine(day.date, today).arg(listDateText(day.date), criticalRhythmsText(day.critical));
        reminder.body = lines.join(QLatin1Char('\n'));
        reminders.push_back(reminder);
    }
    return reminders;
}

void rememberShown(const Reminder& reminder, std::set<ShownReminder>& shown)
{
    for (const ReminderDay& day : reminder.days)
        shown.insert(shownReminderFor(day.date, reminder.birthDate, reminder.name));
}

} // namespace velmora
