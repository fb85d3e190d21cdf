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

// The calendar file of a profile's next `days` days from `from`.
QByteArray profileCalendarBytes(const QString& name, const QString& birthDate, const QDate& from, int days,
                                Algorithm algorithm, const QDateTime& stamp);

} // namespace velmora
