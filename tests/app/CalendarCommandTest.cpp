/*
 * Checks the terminal calendar command against a profile file in a temporary folder. runCalendar
 * picks a profile by name, or the selected one when no name is given. It writes the calendar bytes
 * to a device and returns an exit code, with messages on the error stream. The first test checks
 * that a successful run writes exactly what profileCalendarBytes builds and that a refusal writes
 * nothing. The second test runs near 31.12.9999 and checks the truncation notice and that control
 * characters are stripped from the name.
 */
#include "analysis/CalendarDays.h"
#include "app/TerminalCommands.h"
#include "core/ProfileStore.h"
#include "support/TempFolder.h"
#include "ui/DailyCompanion.h"

#include <QBuffer>
#include <QTextStream>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::TempFolder;

TEST(CalendarCommand, WritesTheChosenProfilesCalendarToTheOutputOrRefusesWithOneLine)
{
    TempFolder folder;
    ProfileRecord anna = makeProfile(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0);
    ProfileRecord boris = makeProfile(QStringLiteral("Борис"), QStringLiteral("12.12.1985"), 0);
    anna.Selected = 1;
    // The profile file is the two records joined. Anna is selected, so an empty profile name picks
    // her.
    folder.write(QStringLiteral("data/dates.qdn"), anna.toBytes() + boris.toBytes());
    const QDate today(2024, 3, 15);
    // A fixed stamp and today make the bytes comparable with an independently built calendar.
    const QDateTime stamp(today, QTime(7, 0), Qt::UTC);

    // Valid lengths are 1 to 3660 days. An unknown name or an out-of-range length is refused with
    // exit code TerminalBadRequest.
    const struct {
        const char* profile;
        int days;
        int exitCode;
        const char* said;
    } cases[] = {
        {"", 90, TerminalOk, ""},
        {"Борис", 3660, TerminalOk, ""},
        {"Вера", 9, TerminalBadRequest, "профиль «Вера» не найден"},
        {"", 0, TerminalBadRequest, "от 1 до 3660, а не «0»"},
        {"", 3661, TerminalBadRequest, "от 1 до 3660, а не «3661»"},
    };
    for (const auto& c : cases) {
        TerminalRequest request;
        request.profileName = QString::fromUtf8(c.profile);
        request.calendarDays = c.days;
        QByteArray calendar;
        QBuffer device(&calendar);
        device.open(QIODevice::WriteOnly);
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int code = runCalendar(folder.path(), request, today, stamp, device, outStream, errStream);
        EXPECT_EQ(code, c.exitCode) << c.profile << c.days;
        // A refusal must leave the device empty.
        if (c.exitCode != TerminalOk) {
            EXPECT_TRUE(err.contains(QString::fromUtf8(c.said))) << err.toStdString();
            EXPECT_TRUE(calendar.isEmpty());
            continue;
        }
        // Only the Борис case names a profile that exists, so any non-empty name here means him.
        const ProfileRecord& chosen = *c.profile ? boris : anna;
        // The command must use the refined algorithm.
        EXPECT_EQ(calendar, profileCalendarBytes(chosen.Name, chosen.BirthDate, today, c.days, Algorithm::Refined, stamp));
        EXPECT_TRUE(out.isEmpty());
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    }
}

// Near the last day with a four-digit year the calendar stops there and
// says so; a name's control characters stay out of the file.
TEST(CalendarCommand, StopsAtTheLastDayTheProgramKnowsAndLeavesControlCharactersOut)
{
    TempFolder folder;
    const QDate today(9999, 12, 1);
    // A birth day that puts an event on the last day itself.
    QDate birth(9990, 1, 1);
    // Moves the birth day forward until the 31-day calendar's last event lands on 31.12.9999.
    while (calendarDaysAhead(QString(), birth.toString(QStringLiteral("dd.MM.yyyy")), today, 31, Algorithm::Refined)
               .back()
               .date
           != QDate(9999, 12, 31))
        birth = birth.addDays(1);
    ProfileRecord eve = makeProfile(QStringLiteral("Ева\x1b[31m\x7f\x01"), birth.toString(QStringLiteral("dd.MM.yyyy")), 0);
    eve.Selected = 1;
    folder.write(QStringLiteral("data/dates.qdn"), eve.toBytes());
    TerminalRequest request;
    // Asks for 60 days, but only the 31 days of December remain before the last date.
    request.calendarDays = 60;
    QByteArray calendar;
    QBuffer device(&calendar);
    device.open(QIODevice::WriteOnly);
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int code = runCalendar(folder.path(), request, today, QDateTime(today, QTime(7, 0), Qt::UTC), device,
                                 outStream, errStream);
    EXPECT_EQ(code, TerminalOk) << err.toStdString();
    // The command still succeeds but reports where the calendar ends and how many days it covers.
    EXPECT_TRUE(err.contains(QStringLiteral("кончается 31.12.9999")) && err.contains(QStringLiteral("31 дн. из 60")))
        << err.toStdString();
    // The event on the last day is written as an all-day date lasting one day.
    EXPECT_TRUE(calendar.contains("DTSTART;VALUE=DATE:99991231\r\nDURATION:P1D\r\n")) << calendar.toStdString();
    // The escape character is removed, while the printable "[31m" after it stays in the name.
    EXPECT_TRUE(calendar.contains("SUMMARY:") && calendar.contains("(Ева[31m)"));
    for (const QByteArray& line : calendar.split('\n')) {
        // No date may spill into year 10000.
        EXPECT_FALSE(line.contains("VALUE=DATE:1000")) << line.toStdString();
        // The trailing \r of each CRLF line is dropped first. Every other byte must be at least
        // 0x20 and not DEL.
        for (const char ch : line.chopped(line.endsWith('\r') ? 1 : 0))
            EXPECT_TRUE(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f) << line.toStdString();
    }
}

} // namespace
} // namespace velmora
