/*
 * Converts between QDate and the program's fixed dd.mm.yyyy text, reads dates typed by a person,
 * names months and weekdays for the screen, and maps dates to a signed day count from a fixed
 * origin. The fixed parser and formatter never consult a locale, while the display functions read
 * the default QLocale on every call, so they follow a language change at once. Bad numbers throw
 * RangeError and unreadable stored dates throw DateConversionError, both with translated messages.
 */
#include "core/DateText.h"

#include "core/Errors.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace velmora {

namespace {
const QDate kDayZero(1899, 12, 30);

// Reads the characters at and at+1 as a number 0..99, so the caller must make sure at+1 is inside
// the text. On a non-digit it clears ok and returns 0 but never sets ok back to true, so one bad
// pair fails the whole run of calls.
int twoDigits(const QString& text, int at, bool& ok)
{
    const QChar a = text.at(at), b = text.at(at + 1);
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9') {
        ok = false;
        return 0;
    }
    return (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
}

void checkMonth(int month)
{
    if (month < 1 || month > 12)
        throw RangeError(QCoreApplication::translate("velmora::DateText", "Месяца номер %1 нет").arg(month));
}
} // namespace

QDate parseDateText(const QString& text)
{
    // Length and dot positions are checked before any twoDigits call, so no read goes past the
    // text; "1.3.1985" fails here.
    bool ok = text.size() == 10 && text.at(2) == u'.' && text.at(5) == u'.';
    int day = 0, month = 0, year = 0;
    if (ok) {
        day = twoDigits(text, 0, ok);
        month = twoDigits(text, 3, ok);
        // The year is read as two pairs: "1995" gives 19 * 100 + 95 = 1995.
        year = twoDigits(text, 6, ok) * 100;
        year += twoDigits(text, 8, ok);
    }
    const QDate date = ok ? QDate(year, month, day) : QDate();
    // QDate is invalid for impossible days such as "31.02.2001"; together with the year test, any
    // such text throws with the text quoted.
    if (!date.isValid() || year < 1)
        throw DateConversionError(QCoreApplication::translate("velmora::DateText", "«%1» — неправильная дата").arg(text));
    return date;
}

QDate parseTypedDate(const QString& text)
{
    // Both patterns capture day, month and year as groups 1, 2 and 3, so one reading below serves
    // either form; the digits form needs exactly eight digits.
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    static const QRegularExpression digits(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    const QString trimmed = text.trimmed();
    QRegularExpressionMatch match = dotted.match(trimmed);
    if (!match.hasMatch())
        match = digits.match(trimmed);
    if (!match.hasMatch())
        return QDate();
    const int year = match.captured(3).toInt();
    const QDate date(year, match.captured(2).toInt(), match.captured(1).toInt());
    // An impossible day or month already makes the QDate invalid; years below 1, such as "0000",
    // are turned into an invalid date as well.
    return year >= 1 ? date : QDate();
}

QString formatDateText(const QDate& date)
{
    // Each field is zero-padded: 1 March 985 gives "01.03.0985".
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString russianMonthAbbreviation(int month)
{
    static const char16_t* const names[] = {u"янв", u"фев", u"мар", u"апр", u"май", u"июн",
                                            u"июл", u"авг", u"сен", u"окт", u"ноя", u"дек"};
    // Checked first so names[month - 1] stays within the twelve entries.
    checkMonth(month);
    return QString::fromUtf16(names[month - 1]);
}

QString displayMonthAbbreviation(int month)
{
    checkMonth(month);
    // Russian keeps the program's three letters; CLDR's ("февр.", "сент.")
    // differ in length and end in dots.
    const QLocale locale;
    if (locale.language() == QLocale::Russian)
        return russianMonthAbbreviation(month);
    return locale.standaloneMonthName(month, QLocale::ShortFormat);
}

QString displayMonthName(int month)
{
    checkMonth(month);
    return QLocale().standaloneMonthName(month, QLocale::LongFormat);
}

QString displayWeekdayName(int weekday, QLocale::FormatType format)
{
    if (weekday < 1 || weekday > 7)
        throw RangeError(QCoreApplication::translate("velmora::DateText", "Дня недели номер %1 нет").arg(weekday));
    return QLocale().dayName(weekday, format);
}

QString displayLongDate(const QDate& date)
{
    return QLocale().toString(date, QStringLiteral("dddd, d MMMM yyyy"));
}

qint64 dayCount(const QDate& date)
{
    // Days after the origin are positive, earlier ones negative: 31 December 1899 gives 1.
    return kDayZero.daysTo(date);
}

QDate dateFromDayCount(qint64 days)
{
    return kDayZero.addDays(days);
}

} // namespace velmora
