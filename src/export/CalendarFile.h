#pragma once
// An iCalendar file (RFC 5545) of all-day events, for the user's calendar
// program.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace velmora {

struct CalendarEvent {
    QDate date;
    QString kind;    // with the profile and the date it makes the UID
    QString summary;
};

// The same profile, date and kind always give the same UID, so importing a
// newer file again updates the events instead of adding copies.
QString calendarEventUid(const QString& name, const QString& birthDate, const QDate& date, const QString& kind);

// VCALENDAR with one VEVENT per event: DTSTART;VALUE=DATE and DTEND of the
// next day, SUMMARY, DTSTAMP from `stamp` (UTC), UID. Lines end in CRLF and
// are folded at 75 octets, never inside a UTF-8 character.
QByteArray calendarFileBytes(const QString& name, const QString& birthDate, const std::vector<CalendarEvent>& events,
                             const QDateTime& stamp);

// One content line folded to at most 75 octets a line, CRLF after each.
QByteArray foldCalendarLine(const QString& line);

// Backslash, semicolon, comma and line ends escaped as a TEXT value; other
// control characters left out.
QString escapeCalendarText(const QString& text);

} // namespace velmora
