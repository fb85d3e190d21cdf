#include "export/CalendarFile.h"

#include <QCryptographicHash>

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "0.0"
#endif

namespace velmora {

namespace {

constexpr int kMaxLineOctets = 75;

// Digits written directly: thousands of dates go through here, and both a
// format string and printf cost more than the rest of the line.
QString dateValue(const QDate& date)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (year < 0 || year > 9999)
        return date.toString(QStringLiteral("yyyyMMdd"));
    const int digits[8] = {year / 1000, year / 100 % 10, year / 10 % 10, year % 10,
                           month / 10,  month % 10,      day / 10,       day % 10};
    QChar text[8];
    for (int i = 0; i < 8; ++i)
        text[i] = QChar(u'0' + digits[i]);
    return QString(text, 8);
}

// A digest keeps the name out of the UID and the UID short.
QString profileUidPart(const QString& name, const QString& birthDate)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((name + QLatin1Char('\n') + birthDate).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16));
}

QString eventUid(const QString& profilePart, const QDate& date, const QString& kind)
{
    return dateValue(date) + QLatin1Char('-') + kind + QLatin1Char('-') + profilePart + QStringLiteral("@velmora");
}

} // namespace

QString calendarEventUid(const QString& name, const QString& birthDate, const QDate& date, const QString& kind)
{
    return eventUid(profileUidPart(name, birthDate), date, kind);
}

QString escapeCalendarText(const QString& text)
{
    QString out;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char(';') || ch == QLatin1Char(','))
            out += QLatin1Char('\\') + ch;
        else if (ch == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (ch.unicode() >= 0x20 && ch.unicode() != 0x7f)
            out += ch; // other control characters are not allowed in a text value
    }
    return out;
}

QByteArray foldCalendarLine(const QString& line)
{
    QByteArray utf8 = line.toUtf8();
    // Most lines fit as they are.
    if (utf8.size() <= kMaxLineOctets)
        return utf8.append("\r\n", 2);
    QByteArray out;
    out.reserve(utf8.size() + utf8.size() / kMaxLineOctets * 3 + 2);
    int lineOctets = 0;
    for (qsizetype i = 0; i < utf8.size();) {
        // The whole UTF-8 sequence goes onto one line.
        qsizetype length = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        if (lineOctets + length > kMaxLineOctets) {
            out += "\r\n ";
            lineOctets = 1; // the leading blank of a continuation line
        }
        out.append(utf8.constData() + i, length);
        lineOctets += static_cast<int>(length);
        i += length;
    }
    out += "\r\n";
    return out;
}

QByteArray calendarFileBytes(const QString& name, const QString& birthDate, const std::vector<CalendarEvent>& events,
                             const QDateTime& stamp)
{
    const QString stampText = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QByteArray out;
    const auto line = [&out](const QString& text) { out += foldCalendarLine(text); };
    line(QStringLiteral("BEGIN:VCALENDAR"));
    line(QStringLiteral("VERSION:2.0"));
    line(QStringLiteral("PRODID:-//Velmora//Velmora " VELMORA_VERSION "//RU"));
    line(QStringLiteral("CALSCALE:GREGORIAN"));
    const QString profilePart = profileUidPart(name, birthDate);
    // The lines every event repeats, folded once.
    const QByteArray beginEvent = foldCalendarLine(QStringLiteral("BEGIN:VEVENT"));
    const QByteArray stampLine = foldCalendarLine(QStringLiteral("DTSTAMP:") + stampText);
    const QByteArray eventEnd =
        foldCalendarLine(QStringLiteral("TRANSP:TRANSPARENT")) + foldCalendarLine(QStringLiteral("END:VEVENT"));
    for (const CalendarEvent& event : events) {
        out += beginEvent;
        line(QStringLiteral("UID:") + eventUid(profilePart, event.date, event.kind));
        out += stampLine;
        line(QStringLiteral("DTSTART;VALUE=DATE:") + dateValue(event.date));
        // The day after the last one would need a five-digit year.
        if (event.date < QDate(9999, 12, 31))
            line(QStringLiteral("DTEND;VALUE=DATE:") + dateValue(event.date.addDays(1)));
        else
            line(QStringLiteral("DURATION:P1D"));
        line(QStringLiteral("SUMMARY:") + escapeCalendarText(event.summary));
        // A reminder of a day, not an appointment: the time stays free.
        out += eventEnd;
    }
    line(QStringLiteral("END:VCALENDAR"));
    return out;
}

} // namespace velmora
