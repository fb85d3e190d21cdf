/*
 * Builds the days of a calendar export by walking the span one day at a time. Critical days come
 * from nextCriticalDays, and each main rhythm's minimum or maximum is found by comparing its level
 * with the levels of the day before and the day after. A second pass then attaches the titles,
 * which summaryText and rhythmsText make once for each kind and rhythm combination.
 */
#include "analysis/CalendarDays.h"

#include "analysis/CriticalDays.h"
#include "analysis/SpecialDays.h"
#include "core/DateText.h"
#include "core/Errors.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmora {

namespace {


// A calendar entry has room for the whole word where the language has one.
QString rhythmsText(const CalendarDay& day)
{
    // Indexed physical, emotional, intellectual, the same order as on and as the flags of
    // CalendarDay.
    static const char* const names[3] = {QT_TRANSLATE_NOOP("velmora::CalendarDays", "физ"),
                                         QT_TRANSLATE_NOOP("velmora::CalendarDays", "эмо"),
                                         QT_TRANSLATE_NOOP("velmora::CalendarDays", "инт")};
    const bool on[3] = {day.physical, day.emotional, day.intellectual};
    QStringList shown;
    for (int r = 0; r < 3; ++r) {
        if (on[r])
            shown << QCoreApplication::translate("velmora::CalendarDays", names[r]);
    }
    // With no flag set the list is empty and so is the text.
    return shown.join(QCoreApplication::translate("velmora::CalendarDays", "+", "between the rhythms of one day"));
}

QString summaryText(const CalendarDay& day, const QString& name)
{
    const QString rhythms = rhythmsText(day);
    switch (day.kind) {
    case CalendarDayKind::Critical:
        return QCoreApplication::translate("velmora::CalendarDays", "Критический день: %1 (%2)").arg(rhythms, name);
    case CalendarDayKind::Minimum:
        return QCoreApplication::translate("velmora::CalendarDays", "Минимум активности: %1 (%2)").arg(rhythms, name);
    case CalendarDayKind::Maximum:
        return QCoreApplication::translate("velmora::CalendarDays", "Максимум активности: %1 (%2)").arg(rhythms, name);
    }
    return QString();
}

} // namespace

QString calendarDayKindKey(CalendarDayKind kind)
{
    switch (kind) {
    case CalendarDayKind::Critical: return QStringLiteral("critical");
    case CalendarDayKind::Minimum: return QStringLiteral("minimum");
    case CalendarDayKind::Maximum: return QStringLiteral("maximum");
    }
    return QString();
}

std::vector<CalendarDay> calendarDaysAhead(const QString& name, const QString& birthDate, const QDate& from,
                                           int days, Algorithm algorithm)
{
    // Checked before the birth date is parsed, so a bad count is reported even with a bad date.
    if (days < 1 || days > kMaxCalendarDays)
        throw RangeError(calendarDaysRangeText(QString::number(days)));
    const QDate birth = parseDateText(birthDate);
    const std::int32_t start = computeDayNumber(birthDate, from);
    // Day numbers count from the birth date, since date = birth + d. With start 100 and 30 days,
    // last is 129.
    const std::int32_t last = checkedInt32(static_cast<std::int64_t>(start) + days - 1);

    std::vector<CalendarDay> result;
    // Asking for as many critical days as the span has days is enough: each entry is a distinct
    // day at or after start, so every critical day up to last is among them. Any later ones never
    // match d.
    std::vector<CriticalDay> critical = nextCriticalDays(start, days, algorithm);
    std::size_t nextCritical = 0;
    // Each day's levels are computed once and compared with its
    // neighbours', as isMinimumDay and isMaximumDay compare them.
    RhythmLevels before = rhythmValues(checkedInt32(static_cast<std::int64_t>(start) - 1), algorithm);
    RhythmLevels now = rhythmValues(start, algorithm);
    for (std::int32_t d = start;; ++d) {
        const RhythmLevels after = rhythmValues(checkedInt32(static_cast<std::int64_t>(d) + 1), algorithm);
        const QDate date = birth.addDays(d);
        // On one date a critical entry comes first, then minimum, then maximum.
        if (nextCritical < critical.size() && critical[nextCritical].day == d) {
            const CriticalDay& c = critical[nextCritical++];
            result.push_back({date, CalendarDayKind::Critical, c.physical, c.emotional, c.intellectual, QString()});
        }
        for (const CalendarDayKind kind : {CalendarDayKind::Minimum, CalendarDayKind::Maximum}) {
            CalendarDay day{date, kind, false, false, false, QString()};
            bool* flags[3] = {&day.physical, &day.emotional, &day.intellectual};
            // Comparisons are strict, so a level equal to a neighbour's is neither. Levels 0.2,
            // -0.1, 0.0 for before, now and after make a minimum.
            for (int r = 0; r < 3; ++r) {
                const double p0 = before[kMainRhythms[r]];
                const double p1 = now[kMainRhythms[r]];
                const double p2 = after[kMainRhythms[r]];
                *flags[r] = kind == CalendarDayKind::Minimum ? p0 > p1 && p1 < p2 : p0 < p1 && p1 > p2;
            }
            if (day.physical || day.emotional || day.intellectual)
                result.push_back(day);
        }
        // The loop breaks before the shift, so d never moves past last.
        if (d == last)
            break;
        before = now;
        now = after;
    }
    // A few texts repeat over the whole range: each is made once.
    QString summaries[3][8];
    for (CalendarDay& day : result) {
        // Each kind has eight possible titles, picked by this mask: physical with intellectual
        // gives 1|4 = 5.
        const int rhythms = (day.physical ? 1 : 0) | (day.emotional ? 2 : 0) | (day.intellectual ? 4 : 0);
        QString& summary = summaries[static_cast<int>(day.kind)][rhythms];
        // A default QString is null, which marks a title not yet made.
        if (summary.isNull())
            summary = summaryText(day, name);
        day.summary = summary;
    }
    return result;
}

QString calendarDaysRangeText(const QString& given)
{
    return QCoreApplication::translate("velmora::CalendarDays", "число дней календаря — от 1 до %1, а не «%2»")
        .arg(kMaxCalendarDays)
        .arg(given);
}

} // namespace velmora
