#include "export/CalendarExport.h"

#include "analysis/CalendarDays.h"
#include "export/CalendarFile.h"

#include <vector>

namespace velmora {

QByteArray profileCalendarBytes(const QString& name, const QString& birthDate, const QDate& from, int days,
                                Algorithm algorithm, const QDateTime& stamp)
{
    std::vector<CalendarEvent> events;
    for (const CalendarDay& day : calendarDaysAhead(name, birthDate, from, days, algorithm))
        events.push_back({day.date, calendarDayKindKey(day.kind), day.summary});
    return calendarFileBytes(name, birthDate, events, stamp);
}

} // namespace velmora
