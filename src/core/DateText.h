#pragma once
// Dates as the program stores and shows them: always dd.MM.yyyy, whatever
// the machine's locale, so stored files read the same everywhere.
#include <QDate>
#include <QString>

namespace velmora {

// "24.08.1995" -> 24 August 1995. Throws DateConversionError naming the text.
QDate parseDateText(const QString& text);

// A date as a person types it in the profile editor: "15.03.1985",
// "1.3.1985" or "15031985", blanks around it allowed; an invalid date for
// any other text.
QDate parseTypedDate(const QString& text);

// 24 August 1995 -> "24.08.1995".
QString formatDateText(const QDate& date);

// Russian abbreviated month name for month 1..12 ("янв", "фев", ...).
QString russianMonthAbbreviation(int month);

// Day-count origin of the stored dates: 30 December 1899 is day 0.
qint64 dayCount(const QDate& date);
QDate dateFromDayCount(qint64 days);

} // namespace velmora
