#pragma once
// A profile's coming days as a calendar file: the critical days and the
// extremes found by the analysis, written as the export layer writes them.
// No widgets, so the terminal command uses it too.
#include "core/Calc.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace velmora {

// The last day a calendar holds: its dates are written with four-digit
// years, and calendar programs refuse longer ones.
QDate lastCalendarDate();

// The calendar file of a profile's next `days` days from `from`, ending at
// lastCalendarDate() at the latest. Control characters of the name are
// left out of the events' titles.

QByteArray profileCalendarBytes(const QString& name, const QString& birthDate, const QDate& from, int days,
                                Algorithm algorithm, const QDateTime& stamp);

// What a person is told when the calendar of `days` days from `from` stops
// at lastCalendarDate() before its end; empty when it holds every day.
QString calendarCutText(const QDate& from, int days);

} // namespace velmora
