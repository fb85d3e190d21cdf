/*
 * Builds a profile's calendar file: the days from calendarDaysAhead, cut so that none passes
 * lastCalendarDate, are turned into events for calendarFileBytes. calendarCutText reports the same
 * cut, computed by the same daysWithinRange.
 */
#include "export/CalendarExport.h"

#include "analysis/CalendarDays.h"
#include "core/DateText.h"
#include "export/CalendarFile.h"

#include <QCoreApplication>

#include <algorithm>

#include <vector>

namespace velmora {

namespace {

// How many of the days from `from` fall on or before the last day.
qint64 daysWithinRange(const QDate& from, int days)
{
    // Starting two days before the last day, daysTo gives 2 and +1 gives 3, so 7 requested days
    // become 3; a start after the last day gives 0.
    return std::max<qint64>(0, std::min<qint64>(days, from.daysTo(lastCalendarDate()) + 1));
}

} // namespace

QDate lastCalendarDate()
{
    return QDate(9999, 12, 31);
}

QByteArray profileCalendarBytes(const QString& name, const QString& birthDate, const QDate& from, int days,
                                Algorithm algorithm, const QDateTime& stamp)
{
    QString title;
    for (const QChar ch : name) {
        if (ch.unicode() >= 0x20 && ch.unicode() != 0x7f)
            title += ch;
    }
    std::vector<CalendarEvent> events;
    const qint64 held = daysWithinRange(from, days);
    if (held > 0 || days < 1) {
        // When days is below 1, that count is passed on unchanged for calendarDaysAhead to handle.
        for (const CalendarDay& day : calendarDaysAhead(title, birthDate, from, static_cast<int>(held > 0 ? held : days), algorithm))
            events.push_back({day.date, calendarDayKindKey(day.kind), day.summary});
    }
    return calendarFileBytes(name, birthDate, events, stamp);
}

QString calendarCutText(const QDate& from, int days)
{
    const qint64 held = daysWithinRange(from, days);
    // Empty when days is below 1 or nothing was cut; otherwise it reports the held count out of
    // the requested count.
    if (days < 1 || held >= days)
        return QString();
    return QCoreApplication::translate("velmora::CalendarExport",
                                       "календарь кончается %1 — последним днём, который знает программа: "
                                       "в нём %2 дн. из %3")
        .arg(formatDateText(lastCalendarDate()))
        .arg(held)
        .arg(days);
}

} // namespace velmora
