// The program's calendar file and reminders as real readers see them:
// Python's icalendar, khal importing into a fresh calendar, and the dunst
// notification server on a private session bus.
#include "analysis/CalendarDays.h"
#include "analysis/Reminders.h"
#include "core/DateText.h"
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "export/CalendarFile.h"
#include "support/TempFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#ifndef VELMORA_PROGRAM
#error "VELMORA_PROGRAM names the program under test"
#endif

namespace velmora {
namespace {

// The start of a session-bus script: a real notification server (dunst),
// up and owning its name before anything is sent; $server is its process.
const QString kStartNotificationServer = QStringLiteral(R"(
set -u
dunst -config /dev/null >/dev/null 2>&1 &
server=$!
for i in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.freedesktop.Notifications 2>/dev/null | grep -q true && break
  sleep 0.1
done
)");

using test::TempFolder;

// The same compile-time path the program tests use, read here directly.
const QString kProgram = QStringLiteral(VELMORA_PROGRAM);

// Result of one child run. exitCode stays -1 when the run timed out, and err then names the
// program. It is -2 after a crash.
struct Ran {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a tool to its end, or kills it after timeoutMs (two minutes by default). Both output
// streams are decoded as UTF-8.
Ran runTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
            int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Ran result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("timed out: ") + program;
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Debian's own interpreter, which holds python3-icalendar, before any other
// python3 on the path.
QString debianPython()
{
    // Bare "python3" is looked up on PATH when /usr/bin/python3 is absent.
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStringLiteral("python3");
}

// Records a non-fatal failure when the tool is missing, but still returns the empty path, so the
// caller must check it and return.
QString requiredTool(const char* name)
{
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        ADD_FAILURE() << name << " is missing: bash scripts/setup.sh installs it";
    return path;
}

// selected is cast to std::uint8_t, so only values 0 to 255 keep their number.
ProfileRecord person(const QString& name, const QString& birthDate, int selected = 0)
{
    ProfileRecord record = makeProfile(name, birthDate, 0);
    record.Selected = static_cast<std::uint8_t>(selected);
    return record;
}

// A program folder with the given profiles and the Ordinary algorithm.
void writeData(const TempFolder& folder, const ProfileList& profiles, SettingsRecord settings = SettingsRecord())
{
    // Profile records are stored back to back in one file, in list order.
    QByteArray dates;
    for (const ProfileRecord& profile : profiles)
        dates += profile.toBytes();
    folder.write(QStringLiteral("data/dates.qdn"), dates);
    // The algorithm is set to 0 whatever settings were passed, so the program computes the same
    // days as expectedEvents and dueReminders, which are called with Algorithm::Ordinary.
    settings.Algorithm = 0;
    folder.write(QStringLiteral("data/settings.qdn"), settings.toBytes());
}

// Unlike bareEnvironment, this keeps display and bus variables, so tools still reach what the
// surrounding session or script provides. Only the home, config, data and cache folders are
// redirected into the temporary home.
QProcessEnvironment quietEnvironment(const TempFolder& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.file(QStringLiteral("share")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.file(QStringLiteral("cache")));
    return env;
}

// "yyyy-MM-dd summary", the way both readers are asked to list the events.
QStringList expectedEvents(const QString& name, const QString& birthDate, const QDate& from, int days)
{
    QStringList lines;
    // The same days the program exports, computed in-process for `days` days from `from`, one line
    // per day.
    for (const CalendarDay& day : calendarDaysAhead(name, birthDate, from, days, Algorithm::Ordinary))
        lines << day.date.toString(Qt::ISODate) + QLatin1Char(' ') + day.summary;
    return lines;
}

// The exported calendar must parse in Python's icalendar. Every event must be an all-day date on
// its expected day, with a unique UID and a UTC stamp, and long summaries must be folded.
TEST(RealReaders, PythonIcalendarFindsEveryEventOnItsDay)
{
    TempFolder home, data;
    // The second name has a comma and a semicolon and is long enough to force folding. It is not
    // the selected profile, so --profile must pick it by name.
    writeData(data, {person(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 1),
                     person(QStringLiteral("Очень-очень длинное имя, с запятой; и точкой с запятой"),
                            QStringLiteral("12.12.1985"))});
    const QString file = home.file(QStringLiteral("days.ics"));
    const QString name = QStringLiteral("Очень-очень длинное имя, с запятой; и точкой с запятой");
    const QDate today = QDate::currentDate();
    const Ran made = runTool(kProgram, {QStringLiteral("--data-dir"), data.path(), QStringLiteral("--ics"),
                                        QStringLiteral("120"), QStringLiteral("--profile"), name,
                                        QStringLiteral("--out"), file},
                             quietEnvironment(home));
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    // On success the program prints only the written file's path, in native separators.
    EXPECT_EQ(made.out.trimmed(), QDir::toNativeSeparators(file));

    // The script prints the version and whether PRODID starts with the program's prefix. Then it
    // prints one line per event: ISO date, summary, a bar, the UID and the DTSTAMP zone name. Its
    // assert fails the run when DTSTART is a date-time instead of a date.
    const QString script = QStringLiteral(
        "import sys, icalendar\n"
        "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "print(cal['VERSION'], cal['PRODID'].startswith('-//Velmora//'))\n"
        "for e in cal.walk('VEVENT'):\n"
        "    start = e['DTSTART'].dt\n"
        "    assert type(start).__name__ == 'date', start\n"
        "    print(start.isoformat(), str(e['SUMMARY']), '|', str(e['UID']), e['DTSTAMP'].dt.tzname())\n");
    const Ran parsed = runTool(debianPython(), {QStringLiteral("-c"), script, file}, quietEnvironment(home));
    ASSERT_EQ(parsed.exitCode, 0) << parsed.err.toStdString();
    QStringList lines = parsed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // The first line must show version 2.0 and a PRODID with the expected prefix.
    EXPECT_EQ(lines.takeFirst(), QStringLiteral("2.0 True"));
    QStringList events;
    QStringList uids;
    for (const QString& line : lines) {
        // Left of the bar are the date and summary compared with the expected events. The first
        // word right of it is the UID.
        const int bar = line.indexOf(QStringLiteral(" | "));
        events << line.left(bar);
        uids << line.mid(bar + 3).section(QLatin1Char(' '), 0, 0);
        // Each DTSTAMP must carry the UTC zone.
        EXPECT_TRUE(line.endsWith(QStringLiteral(" UTC"))) << line.toStdString();
    }
    EXPECT_EQ(events, expectedEvents(name, QStringLiteral("12.12.1985"), today, 120));
    uids.removeDuplicates();
    // After duplicates are dropped, the UID count must still equal the event count, so no two
    // events share a UID.
    EXPECT_EQ(uids.size(), events.size());

    // The long summaries really were folded.
    const QByteArray bytes = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // A CRLF followed by a space is how iCalendar continues a folded line.
    EXPECT_TRUE(bytes.contains("\r\n "));
}

// khal must import the file into an empty calendar and list exactly the expected events. A second
// import of a regenerated file must then update them instead of adding copies.
TEST(RealReaders, KhalImportsIntoAFreshCalendarAndAnotherImportUpdates)
{
    const QString khal = requiredTool("khal");
    // requiredTool has already recorded the failure, so the test only stops.
    if (khal.isEmpty())
        return;
    TempFolder home, data;
    writeData(data, {person(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 1)});
    const QString calendar = home.file(QStringLiteral("calendar"));
    ASSERT_TRUE(QDir().mkpath(calendar));
    const QString config = home.file(QStringLiteral("khal.conf"));
    // One calendar folder named velmora, set as the default, with ISO date formats so listed dates
    // match Qt::ISODate, and a database file of its own inside the temporary home.
    home.write(QStringLiteral("khal.conf"),
               QStringLiteral("[calendars]\n[[velmora]]\npath = %1\ntype = calendar\n"
                              "[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                              "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                              "[default]\ndefault_calendar = velmora\n[sqlite]\npath = %2\n")
                   .arg(calendar, home.file(QStringLiteral("khal.db")))
                   .toUtf8());
    const QProcessEnvironment env = quietEnvironment(home);
    // khal refuses to start in a locale the C library lacks; the program
    // keeps the tests' Russian.
    QProcessEnvironment khalEnv = env;
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        khalEnv.remove(QString::fromLatin1(name));
    khalEnv.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const QDate today = QDate::currentDate();
    const QString file = home.file(QStringLiteral("days.ics"));
    const QStringList make = {QStringLiteral("--data-dir"), data.path(), QStringLiteral("--ics"),
                              QStringLiteral("60"), QStringLiteral("--out"), file};
    // --batch imports without asking, and -a names the target calendar.
    const QStringList import = {QStringLiteral("-c"), config, QStringLiteral("import"), QStringLiteral("--batch"),
                                QStringLiteral("-a"), QStringLiteral("velmora"), file};
    // Each event is listed as "start-date title" for today plus 60 days, the same span as --ics
    // 60. The empty --day-format is passed so the output can be compared line for line with
    // expectedEvents.
    const QStringList list = {QStringLiteral("-c"), config, QStringLiteral("list"), QStringLiteral("--format"),
                              QStringLiteral("{start-date} {title}"), QStringLiteral("--day-format"), QString(),
                              today.toString(Qt::ISODate), QStringLiteral("60d")};

    ASSERT_EQ(runTool(kProgram, make, env).exitCode, 0);
    const Ran imported = runTool(khal, import, khalEnv);
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    const Ran listed = runTool(khal, list, khalEnv);
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    const QStringList expected = expectedEvents(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), today, 60);
    EXPECT_EQ(listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    // One file per imported event is expected in the calendar folder.
    const int stored = static_cast<int>(QDir(calendar).entryList(QDir::Files).size());
    EXPECT_EQ(stored, expected.size());

    // A new file of the same days (a new DTSTAMP) updates the same events.
    ASSERT_EQ(runTool(kProgram, make, env).exitCode, 0);
    // The second import reads the regenerated file.
    ASSERT_EQ(runTool(khal, import, khalEnv).exitCode, 0);
    // The file count is unchanged: the events were replaced, not added.
    EXPECT_EQ(static_cast<int>(QDir(calendar).entryList(QDir::Files).size()), stored);
    EXPECT_EQ(runTool(khal, list, khalEnv).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
}

// One start of the program in the short view, which closes itself after
// three seconds, beside dunst on a private session bus under Xvfb; prints
// dunst's history after each start.
TEST(RealReaders, DunstShowsEachReminderOnceAcrossTwoStartsOfADay)
{
    // Any missing tool has already been recorded as a failure by requiredTool, and the test
    // returns.
    const QString xvfbRun = requiredTool("xvfb-run");
    const QString dbusRunSession = requiredTool("dbus-run-session");
    const QString dunst = requiredTool("dunst");
    if (xvfbRun.isEmpty() || dbusRunSession.isEmpty() || dunst.isEmpty())
        return;
    TempFolder home, data;
    const QDate today = QDate::currentDate();
    // Ordinary rhythms: a person born 230 days ago (10 × 23) has a physical
    // critical day today; the other one is reminded of as well.
    const ProfileList profiles = {person(QStringLiteral("Анна"), formatDateText(today.addDays(-230)), 1),
                                  person(QStringLiteral("Борис"), formatDateText(today.addDays(-5)))};
    // The short view with a three-second exit delay makes each start end by itself, so the script
    // can run it twice in a row.
    SettingsRecord settings;
    settings.ShortView = 1;
    settings.ExitDelay = 3;
    writeData(data, profiles, settings);
    // Reminders are on, seven days ahead, for every profile. The program records in this file what
    // it has shown, which is what the second start must honour.
    data.write(QStringLiteral("data/reminders.txt"),
               "VELMORA-REMINDERS\t1\nenabled\t1\ndays\t7\nprofiles\tall\n");

    const QString script = kStartNotificationServer + QStringLiteral(R"(
for start in 1 2; do
  QT_QPA_PLATFORM=offscreen timeout 60 "$1" --data-dir "$2" || echo "program failed: $?"
  # Answered once the server has moved the shown notices to its history.
  dunstctl close-all
  echo "=== history $start"
  dunstctl history
done
kill $server
)");
    // dbus-run-session gives the script a private session bus on the Xvfb display. The script gets
    // the program as $1 and the data folder as $2, and three minutes bound both starts.
    const Ran ran = runTool(xvfbRun, {QStringLiteral("-a"), dbusRunSession, QStringLiteral("--"),
                                      QStringLiteral("bash"), QStringLiteral("-c"), script, QStringLiteral("bash"),
                                      kProgram, data.path()},
                            quietEnvironment(home), 180000);
    // A nonzero code means the script itself failed. A failed start of the program is reported as
    // text instead.
    ASSERT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    ASSERT_FALSE(ran.out.contains(QStringLiteral("program failed"))) << ran.out.toStdString();

    // Cuts out the JSON printed after the given start's marker, up to the next marker or the end.
    // Each history entry becomes "appname | summary | body", and the list is sorted so the order
    // of notices does not matter.
    const auto history = [&](int start) {
        const QString marker = QStringLiteral("=== history %1\n").arg(start);
        const int begin = ran.out.indexOf(marker) + marker.size();
        const int end = ran.out.indexOf(QStringLiteral("=== history"), begin);
        // For the last block, end is -1, so mid takes the rest of the output.
        const QJsonDocument json = QJsonDocument::fromJson(ran.out.mid(begin, end < 0 ? -1 : end - begin).toUtf8());
        QStringList shown;
        // dunstctl history wraps the entries in data[0], and each field holds its value under
        // "data".
        for (const QJsonValue& n : json.object().value(QStringLiteral("data")).toArray().at(0).toArray()) {
            const QJsonObject o = n.toObject();
            shown << o[QStringLiteral("appname")][QStringLiteral("data")].toString() + QStringLiteral(" | ")
                         + o[QStringLiteral("summary")][QStringLiteral("data")].toString() + QStringLiteral(" | ")
                         + o[QStringLiteral("body")][QStringLiteral("data")].toString();
        }
        shown.sort();
        return shown;
    };

    // The same settings as the reminders file above, fed to dueReminders with nothing shown yet,
    // give what dunst should hold after the first start.
    ReminderSettings chosen;
    chosen.daysAhead = 7;
    chosen.allProfiles = true;
    QStringList expected;
    for (const Reminder& r : dueReminders(profiles, 0, chosen, {}, today, Algorithm::Ordinary))
        expected << QStringLiteral("Velmora | ") + r.summary + QStringLiteral(" | ") + r.body;
    expected.sort();
    // Two reminders are expected, and the first profile's critical day today must be among them.
    ASSERT_EQ(expected.size(), 2);
    EXPECT_TRUE(expected.join(QLatin1Char('\n')).contains(QStringLiteral("Velmora | Сегодня критический день: физ (Анна) | Сегодня, ")));
    // The first start shows both reminders.
    EXPECT_EQ(history(1), expected) << ran.out.toStdString();
    // The second start of the day shows nothing new.
    EXPECT_EQ(history(2), expected);
}

// With no session bus address, or one naming a socket that does not exist, the short view must end
// with code 0, print nothing about a bus or notifications, and leave no reminders file.
TEST(RealReaders, WithoutANotificationServiceTheGlanceRunsAsUsualAndRemembersNothing)
{
    TempFolder home, data;
    const QDate today = QDate::currentDate();
    SettingsRecord settings;
    settings.ShortView = 1;
    settings.ExitDelay = 3;
    writeData(data, {person(QStringLiteral("Анна"), formatDateText(today.addDays(-230)), 1)}, settings);
    QDir().mkpath(home.file(QStringLiteral("run")));
    QFile::setPermissions(home.file(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // First the address is removed, then it names a missing socket inside the home.
    for (const QString& bus : {QString(), QStringLiteral("unix:path=") + home.file(QStringLiteral("no-bus"))}) {
        QProcessEnvironment env = quietEnvironment(home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.file(QStringLiteral("run")));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (!bus.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
        const Ran ran = runTool(kProgram, {QStringLiteral("--data-dir"), data.path()}, env);
        EXPECT_EQ(ran.exitCode, 0) << ran.err.toStdString();
        EXPECT_FALSE(ran.err.contains(QStringLiteral("bus"), Qt::CaseInsensitive)) << ran.err.toStdString();
        EXPECT_FALSE(ran.err.contains(QStringLiteral("notif"), Qt::CaseInsensitive)) << ran.err.toStdString();
        // Nothing was shown, so nothing is remembered: the next start tries again.
        EXPECT_FALSE(data.exists(QStringLiteral("data/reminders.txt")));
    }
}

// dunst on a private session bus, stopped: it owns its name and never
// answers. Eight profiles have critical days. The window paints before any
// notice goes out (a start that ends at its first paint sends none); a
// normal start sends a few and one that counts the rest, and SIGTERM then
// ends it at once with nothing remembered, since nothing was answered.
TEST(RealReaders, AStoppedNotificationServerHoldsNeitherTheWindowNorTheEnd)
{
    const QString xvfbRun = requiredTool("xvfb-run");
    const QString dbusRunSession = requiredTool("dbus-run-session");
    const QString dunst = requiredTool("dunst");
    const QString monitor = requiredTool("dbus-monitor");
    if (xvfbRun.isEmpty() || dbusRunSession.isEmpty() || dunst.isEmpty() || monitor.isEmpty())
        return;
    TempFolder home, data;
    const QDate today = QDate::currentDate();
    ProfileList profiles;
    // Birth dates run from 230 days ago for j = 0 to 223 days ago for j = 7, and only the first
    // profile is selected.
    for (int j = 0; j < 8; ++j)
        profiles.push_back(person(QStringLiteral("П%1").arg(j), formatDateText(today.addDays(-230 + j)), j == 0));
    writeData(data, profiles);
    // Kept as bytes so the end check can show the file was not rewritten.
    const QByteArray reminders = "VELMORA-REMINDERS\t1\nenabled\t1\ndays\t7\nprofiles\tall\n";
    data.write(QStringLiteral("data/reminders.txt"), reminders);

    // Each wait below is a limit against a hang, not a measure.
    const QString script = kStartNotificationServer + QStringLiteral(R"SH(
kill -STOP $server
dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" > "$3/monitor" 2>/dev/null &
watcher=$!
# Probe calls of the same member on a path of their own: the first one
# seen says the monitor listens, a later one that what came before it was seen.
log="$3/monitor"
probe() {
  dbus-send --session --type=method_call --dest=org.freedesktop.DBus /velmora/probe$1 \
    org.freedesktop.Notifications.Notify 2>/dev/null
}
probe 0
for i in $(seq 600); do
  grep -q "path=/velmora/probe" "$log" && break
  sleep 0.05
  probe 0
done
notices() { grep "member=Notify" "$log" | grep -vc "path=/velmora/probe"; }
VELMORA_QUIT_AFTER_FIRST_PAINT=1 QT_QPA_PLATFORM=offscreen timeout 300 "$1" --data-dir "$2"
echo "painted: $?"
probe 1
for i in $(seq 600); do grep -q "path=/velmora/probe1;" "$log" && break; sleep 0.05; done
echo "sent before the first paint: $(notices)"
QT_QPA_PLATFORM=offscreen "$1" --data-dir "$2" &
program=$!
# The notices go out in one call; the signal is taken after it.
for i in $(seq 600); do [ "$(notices)" -ge 4 ] && break; sleep 0.1; done
kill -TERM $program
for i in $(seq 600); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
if kill -0 $program 2>/dev/null; then echo "still running after SIGTERM"; kill -KILL $program; fi
wait $program
echo "ended: $?"
echo "sent: $(notices)"
grep -A8 "member=Notify" "$3/monitor" | grep -o 'string "[^"]*критическ[^"]*"'
kill -CONT $server
kill $server $watcher
)SH");
    // The script gets the program as $1, the data folder as $2 and the home as $3, where the
    // monitor log lives. Fifteen minutes bound the whole script.
    const Ran ran = runTool(xvfbRun, {QStringLiteral("-a"), dbusRunSession, QStringLiteral("--"), QStringLiteral("bash"),
                                      QStringLiteral("-c"), script, QStringLiteral("bash"), kProgram, data.path(),
                                      home.path()},
                            quietEnvironment(home), 900000);
    ASSERT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    const std::string out = ran.out.toStdString();
    // The start told to quit at its first paint ended with code 0.
    EXPECT_TRUE(ran.out.contains(QStringLiteral("painted: 0\n"))) << out;
    // No Notify call reached the monitor before that start ended.
    EXPECT_TRUE(ran.out.contains(QStringLiteral("sent before the first paint: 0\n"))) << out;
    EXPECT_FALSE(ran.out.contains(QStringLiteral("still running"))) << out;
    EXPECT_TRUE(ran.out.contains(QStringLiteral("ended: 0\n"))) << out;
    // The script waits for at least four Notify calls before SIGTERM, and exactly four must have
    // been seen by the end.
    EXPECT_TRUE(ran.out.contains(QStringLiteral("sent: 4\n"))) << out;
    // With eight profiles, three single notices plus one that counts the other five make the four
    // calls.
    EXPECT_TRUE(ran.out.contains(QStringLiteral("Ещё у 5 профилей критические дни"))) << out;
    // The reminders file is byte for byte as written: nothing was recorded as shown.
    EXPECT_EQ(data.read(QStringLiteral("data/reminders.txt")), reminders);
}

// Export writes a text backup of the profiles, ending in a SHA-256 line over all lines before it.
// An empty data folder is refused.
TEST(RealReaders, ExportedProfilesFileIsTheBackupOfTheFolder)
{
    TempFolder home, data;
    writeData(data, {person(QStringLiteral("Анна"), QStringLiteral("01.01.1990")),
                     person(QStringLiteral("Борис"), QStringLiteral("12.12.1985"), 1)});
    const QString file = home.file(QStringLiteral("copy.velmora-profiles"));
    const Ran ran = runTool(kProgram, {QStringLiteral("--data-dir"), data.path(), QStringLiteral("--export-profiles"), file},
                            quietEnvironment(home));
    ASSERT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    // Expected: a header line, then one tab-separated line per profile in stored order, holding
    // its Selected value, a second number, the birth date and the UTF-8 name. Last comes the hex
    // SHA-256 of exactly those preceding lines.
    EXPECT_EQ(home.read(QStringLiteral("copy.velmora-profiles")),
              "VELMORA-PROFILES\t1\nprofile\t0\t0\t01.01.1990\t\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0\n"
              "profile\t1\t0\t12.12.1985\t\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81\n"
              "sha256\t" + QCryptographicHash::hash("VELMORA-PROFILES\t1\nprofile\t0\t0\t01.01.1990\t\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0\n"
                                                   "profile\t1\t0\t12.12.1985\t\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81\n",
                                                   QCryptographicHash::Sha256).toHex() + "\n");

    // Nothing to back up: refused with one line, no file.
    TempFolder empty;
    const Ran refused = runTool(kProgram, {QStringLiteral("--data-dir"), empty.path(), QStringLiteral("--export-profiles"),
                                           home.file(QStringLiteral("none"))},
                                quietEnvironment(home));
    // The refusal ends with code 1 and one Russian message, and no file is created.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("нет ни одного профиля")));
    EXPECT_FALSE(home.exists(QStringLiteral("none")));
}

} // namespace
} // namespace velmora
