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
    folder.write(QStringLiteral("data/dates.qdn"), anna.toBytes() + boris.toBytes());
    const QDate today(2024, 3, 15);
    const QDateTime stamp(today, QTime(7, 0), Qt::UTC);

    const struct {
        const char* profile;
        int days;
        int exitCode;
        const char* said;
    } cases[] = {
        {"", 90, TerminalOk, ""},
        {"Борис", 3660, TerminalOk, ""},
        {"Вера", 9, TerminalBadRequest, "профиль «Вера» не найден"},
        {"", 0, TerminalBadRequest, "от 1 до 3660, а не 0"},
        {"", 3661, TerminalBadRequest, "от 1 до 3660, а не 3661"},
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
        if (c.exitCode != TerminalOk) {
            EXPECT_TRUE(err.contains(QString::fromUtf8(c.said))) << err.toStdString();
            EXPECT_TRUE(calendar.isEmpty());
            continue;
        }
        const ProfileRecord& chosen = *c.profile ? boris : anna;
        EXPECT_EQ(calendar, profileCalendarBytes(chosen.Name, chosen.BirthDate, today, c.days, Algorithm::Refined, stamp));
        EXPECT_TRUE(out.isEmpty());
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    }
}

} // namespace
} // namespace velmora
