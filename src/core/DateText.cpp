#include "core/DateText.h"

#include "core/Errors.h"

#include <QRegularExpression>

namespace velmora {

namespace {
const QDate kDayZero(1899, 12, 30);

int twoDigits(const QString& text, int at, bool& ok)
{
    const QChar a = text.at(at), b = text.at(at + 1);
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9') {
        ok = false;
        return 0;
    }
    return (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
}
} // namespace

QDate parseDateText(const QString& text)
{
    bool ok = text.size() == 10 && text.at(2) == u'.' && text.at(5) == u'.';
    int day = 0, month = 0, year = 0;
    if (ok) {
        day = twoDigits(text, 0, ok);
        month = twoDigits(text, 3, ok);
        year = twoDigits(text, 6, ok) * 100;
        year += twoDigits(text, 8, ok);
    }
    const QDate date = ok ? QDate(year, month, day) : QDate();
    if (!date.isValid() || year < 1)
        throw DateConversionError(QStringLiteral("«%1» — неправильная дата").arg(text));
    return date;
}

QDate parseTypedDate(const QString& text)
{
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
    return year >= 1 ? date : QDate();
}

QString formatDateText(const QDate& date)
{
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString russianMonthAbbreviation(int month)
{
    static const char16_t* const names[] = {u"янв", u"фев", u"мар", u"апр", u"май", u"июн",
                                            u"июл", u"авг", u"сен", u"окт", u"ноя", u"дек"};
    if (month < 1 || month > 12)
        throw RangeError(QStringLiteral("Месяца номер %1 нет").arg(month));
    return QString::fromUtf16(names[month - 1]);
}

qint64 dayCount(const QDate& date)
{
    return kDayZero.daysTo(date);
}

QDate dateFromDayCount(qint64 days)
{
    return kDayZero.addDays(days);
}

} // namespace velmora
