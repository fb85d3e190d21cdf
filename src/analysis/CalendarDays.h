#pragma once
// The days a calendar export holds: critical days and each rhythm's
// minimum and maximum days, with their titles.
#include "core/Calc.h"

#include <QDate>
#include <QString>
#include <vector>

namespace velmora {

enum class CalendarDayKind { Critical, Minimum, Maximum };

struct CalendarDay {
    QDate date;
    CalendarDayKind kind = CalendarDayKind::Critical;
    bool physical = false;
    bool emotional = false;
    bool intellectual = false;
    QString summary; // "Критический день: физ+эмо (Анна)"
};

// Longest span one export covers: ten years.
inline constexpr int kMaxCalendarDays = 3660;
// A count outside 1 to kMaxCalendarDays, named as given.
QString calendarDaysRangeText(const QString& given);

// "critical", "minimum", "maximum": part of an event's stable identity.
QString calendarDayKindKey(CalendarDayKind kind);

// The days from `from` to from + days - 1, by date, and on one date
// critical, minimum, maximum. Throws DateConversionError for a birth date
// that is not a date and RangeError for days outside 1 to kMaxCalendarDays.
std::vector<CalendarDay> calendarDaysAhead(const QString& name, const QString& birthDate, const QDate& from,
                                           int days, Algorithm algorithm);

} // namespace velmora
