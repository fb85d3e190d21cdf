#pragma once
// Dates as the program stores and shows them.
//
// For files (the HTML table, .ics UIDs and summaries' dates, file names,
// the data files) and for date fields: the fixed functions (parseDateText,
// formatDateText, russianMonthAbbreviation). Their output never depends on
// the language or the machine's locale, so stored files read the same
// everywhere; date fields show and take dd.mm.yyyy in every language.
//
// For the screen and the terminal, where names are read by a person: the
// display* functions, which follow the program's language (QLocale(), the
// default locale the language sets). Never write their output to a file.
#include <QDate>
#include <QLocale>
#include <QString>

namespace velmora {

// "24.08.1995" -> 24 August 1995. Throws DateConversionError naming the text.
QDate parseDateText(const QString& text);

// A date as a person types it in the profile editor: "15.03.1985",
// "1.3.1985" or "15031985", blanks around it allowed; an invalid date for
// any other text.
QDate parseTypedDate(const QString& text);

// 24 August 1995 -> "24.08.1995", in every language (files and date fields).
QString formatDateText(const QDate& date);

// For files: Russian abbreviated month name for month 1..12 ("янв", "фев",
// ...), whatever the language. Throws RangeError for another number.
QString russianMonthAbbreviation(int month);

// For the screen: month 1..12 abbreviated in the program's language: the
// same three letters as russianMonthAbbreviation in Russian ("авг"), the
// locale's short name otherwise ("Aug"). Throws RangeError.
QString displayMonthAbbreviation(int month);

// For the screen: the month's name standing alone ("август", "August").
// Throws RangeError.
QString displayMonthName(int month);

// For the screen: the weekday 1..7 (Monday is 1) in the program's language:
// "понедельник", "Monday"; "пн", "Mon" in the short form. Throws RangeError.
QString displayWeekdayName(int weekday, QLocale::FormatType format = QLocale::LongFormat);

// For the screen: "четверг, 24 августа 1995", "Thursday, 24 August 1995".
QString displayLongDate(const QDate& date);

// Day-count origin of the stored dates: 30 December 1899 is day 0.
qint64 dayCount(const QDate& date);
QDate dateFromDayCount(qint64 days);

} // namespace velmora
