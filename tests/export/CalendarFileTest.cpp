/*
 * Tests the calendar export helpers: folding lines to 75 octets, escaping text values, building
 * event UIDs, and writing the whole file from a list of entries. Folding and escaping are checked
 * on their own, then again through calendarFileBytes as parts of one file whose every line ends in
 * CR LF.
 */
#include "export/CalendarFile.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

TEST(CalendarFile, LinesAreFoldedAt75OctetsWithoutSplittingACharacter)
{
    // A continuation line starts with one space, and that space counts toward its 75 octets, so
    // the third case carries 75, then 74, then the last letter.
    const struct {
        QString line;
        QByteArray folded;
    } cases[] = {
        {QString(75, 'a'), QByteArray(75, 'a') + "\r\n"},
        {QString(76, 'a'), QByteArray(75, 'a') + "\r\n a\r\n"},
        {QString(75 + 74 + 1, 'a'), QByteArray(75, 'a') + "\r\n " + QByteArray(74, 'a') + "\r\n a\r\n"},
        // 74 octets, then a two-octet letter that would end at octet 76.
        {QString(74, 'a') + QStringLiteral("ж"), QByteArray(74, 'a') + "\r\n \xD0\xB6\r\n"},
        {QString(73, 'a') + QStringLiteral("ж"), QByteArray(73, 'a') + "\xD0\xB6\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldCalendarLine(c.line), c.folded) << c.line.size();

    // Letters of two, three and four octets at every place around the fold:
    // every physical line is whole UTF-8 of at most 75 octets, and unfolding
    // gives the text back.
    for (const QString& letter : {QStringLiteral("ж"), QStringLiteral("€"), QStringLiteral("😀")}) {
        // Leads of 68 to 76 put the two letters before, across and after the 75-octet mark, for
        // letters of two, three and four octets.
        for (int lead = 68; lead <= 76; ++lead) {
            const QString line = QString(lead, 'a') + letter + letter + QString(80, 'b');
            const QByteArray folded = foldCalendarLine(line);
            // Splitting on LF leaves each physical line with its CR, hence the size minus one, and
            // leaves an empty piece after the final LF, which is skipped.
            for (const QByteArray& physical : folded.split('\n')) {
                if (physical.isEmpty())
                    continue;
                EXPECT_LE(physical.size() - 1, 75) << lead;
                // Decoding and re-encoding gives the same bytes only when no multi-octet sequence
                // was cut, because a cut one would come back as a replacement character.
                EXPECT_EQ(QString::fromUtf8(physical).toUtf8(), physical) << lead << " " << letter.toStdString();
            }
            QByteArray unfolded = folded;
            // Unfolding removes each CR LF together with its leading space; what is left must be
            // the text plus the single closing CR LF.
            unfolded.replace("\r\n ", "");
            EXPECT_EQ(QString::fromUtf8(unfolded), line + QStringLiteral("\r\n"));
        }
    }
}

TEST(CalendarFile, TextValuesAreEscaped)
{
    // Backslash, comma and semicolon get a backslash in front, a newline becomes backslash n, and
    // the CR is dropped.
    EXPECT_EQ(escapeCalendarText(QStringLiteral("a,b;c\\d\ne\r")), QStringLiteral("a\\,b\\;c\\\\d\\ne"));
}

// Calendar programs refuse control characters in a text value.
TEST(CalendarFile, ControlCharactersAreLeftOutOfTextValues)
{
    QString text = QStringLiteral("A\x01" "B\x1b[1m\tC\x7f");
    text += QChar(0);
    text += QStringLiteral("D\nE");
    // NUL, SOH, ESC, tab and DEL are removed; the printable rest of the escape sequence stays, and
    // the newline is still written as backslash n.
    EXPECT_EQ(escapeCalendarText(text), QStringLiteral("AB[1mCD\\nE"));
}

TEST(CalendarFile, UidsStayForTheSameProfileDayAndKindOnly)
{
    const QDate day(2024, 3, 15);
    // Equal name, birth date, day and kind give equal UIDs, and a change in any one of the four
    // gives another.
    const QString uid = calendarEventUid("Анна", "01.01.1990", day, "critical");
    EXPECT_EQ(uid, calendarEventUid("Анна", "01.01.1990", day, "critical"));
    EXPECT_TRUE(uid.startsWith("20240315-critical-"));
    EXPECT_TRUE(uid.endsWith("@velmora"));
    for (const QString& other : {calendarEventUid("Анна", "01.01.1990", day.addDays(1), "critical"),
                                 calendarEventUid("Анна", "01.01.1990", day, "minimum"),
                                 calendarEventUid("Анна", "02.01.1990", day, "critical"),
                                 calendarEventUid("Анне", "01.01.1990", day, "critical")})
        EXPECT_NE(uid, other);
}

TEST(CalendarFile, HoldsOneAllDayEventPerEntryWithCrlfLines)
{
    const QDateTime stamp(QDate(2024, 3, 15), QTime(8, 30, 5), Qt::UTC);
    const QByteArray file = calendarFileBytes(
        "Анна", "01.01.1990",
        {{QDate(2024, 3, 16), "critical", "Критический день: физ+эмо (Анна)"},
         {QDate(2024, 12, 31), "maximum", "Максимум активности: инт (Анна)"}},
        stamp);
    const QString uid = calendarEventUid("Анна", "01.01.1990", QDate(2024, 12, 31), "maximum");
    // Only the tail is compared exactly. The last event's DTEND is the day after its DTSTART, here
    // across a year end, and DTSTAMP is the UTC stamp in basic form.
    const QByteArray expectedEnd = "BEGIN:VEVENT\r\n"
                                   "UID:" + uid.toUtf8() + "\r\n"
                                   "DTSTAMP:20240315T083005Z\r\n"
                                   "DTSTART;VALUE=DATE:20241231\r\n"
                                   "DTEND;VALUE=DATE:20250101\r\n"
                                   "SUMMARY:Максимум активности: инт (Анна)\r\n"
                                   "TRANSP:TRANSPARENT\r\n"
                                   "END:VEVENT\r\n"
                                   "END:VCALENDAR\r\n";
    EXPECT_TRUE(file.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Velmora//Velmora "));
    EXPECT_TRUE(file.endsWith(expectedEnd)) << file.toStdString();
    EXPECT_EQ(file.count("BEGIN:VEVENT"), 2);
    // Equal counts mean no LF appears without a CR before it.
    EXPECT_EQ(file.count("\n"), file.count("\r\n"));
}

} // namespace
