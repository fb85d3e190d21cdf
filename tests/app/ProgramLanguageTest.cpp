// The real program's terminal answers and windows speak the language of the
// locale, or the one the person stored in the data folder.
#include "core/ProfileStore.h"
#include "core/TextCodec.h"
#include "ProgramRun.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::TempFolder;

// A data folder whose one profile has a Latin name, so that any Cyrillic
// letter in an answer is the program's own text.
void fillDataFolder(const TempFolder& folder)
{
    // The tests run --today and --table without --profile and expect Anna. Selected = 1 marks her
    // as the profile those commands read.
    ProfileRecord anna = makeProfile(QStringLiteral("Anna"), QStringLiteral("08.02.1980"), 1);
    anna.Selected = 1;
    folder.write(QStringLiteral("data/dates.qdn"), anna.toBytes());
}

QProcessEnvironment localeEnvironment(const TempFolder& home, const QList<QPair<const char*, const char*>>& locale)
{
    // Starting from bareEnvironment, all four locale variables are removed, so only the pairs a
    // case lists decide the language. Empty values are inserted as given, which one English case
    // relies on.
    QProcessEnvironment env = test::bareEnvironment(home);
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    // Each pair is inserted by name. A later pair for the same name replaces an earlier one.
    for (const auto& [name, value] : locale)
        env.insert(QString::fromLatin1(name), QString::fromUtf8(value));
    return env;
}

// Everything the program said, standard output and error together.
struct Answers {
    // Each of these fields holds stdout and stderr joined, from one run of the program.
    QString help, today, error, calendar, noDisplay;
    QString tableName, table; // the --table file's name and its text
};

// Runs the program six times against the same folder, always with --data-dir, so a language file
// stored in that folder is seen. The folder is also the working directory, and stderr is joined to
// stdout because some of the answers are errors.
Answers answersUnder(const QProcessEnvironment& env, const TempFolder& folder)
{
    const QStringList data = {QStringLiteral("--data-dir"), folder.path()};
    const auto said = [&](const QStringList& arguments) {
        const test::ProgramRun run = test::runProgram(test::programUnderTest(), arguments, env, folder.path());
        return run.out + run.err;
    };
    Answers answers;
    answers.help = said(QStringList{QStringLiteral("--help")} + data);
    answers.today = said(QStringList{QStringLiteral("--today"), QStringLiteral("--date"), QStringLiteral("05.03.2024")} + data);
    answers.error = said(QStringList{QStringLiteral("--bogus")} + data);
    answers.calendar = said(QStringList{QStringLiteral("--ics"), QStringLiteral("40")} + data);
    // With only --data-dir the program tries to open its windows. The checks then expect a message
    // about the missing display.
    answers.noDisplay = said(data); // the windows part, with no display to show them on
    // The table run is kept apart because its stdout is the path of the written file, not an
    // answer to show.
    const test::ProgramRun table = test::runProgram(
        test::programUnderTest(),
        QStringList{QStringLiteral("--table"), QStringLiteral("7"), QStringLiteral("--date"), QStringLiteral("05.03.2024")}
            + data,
        env, folder.path());
    // Trimming removes the newline after the path. The file is decoded from CP1251, and then
    // deleted so the next locale writes a fresh one. If no file was written, the table text stays
    // empty.
    const QString tablePath = table.out.trimmed();
    QFile tableFile(tablePath);
    if (tableFile.open(QIODevice::ReadOnly))
        answers.table = decodeCp1251(tableFile.readAll());
    answers.tableName = QFileInfo(tablePath).fileName();
    QFile::remove(tablePath);
    return answers;
}

TEST(ProgramLanguage, AnEnglishLocaleGetsEveryTerminalAnswerInEnglish)
{
    TempFolder folder;
    fillDataFolder(folder);
    // Any character in the Unicode Cyrillic block, U+0400 to U+04FF, counts as Russian text.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    // Three ways of asking for English. The first is LANG alone. The second adds an empty LANGUAGE
    // and LC_ALL, which must not hide LANG. The third sets LC_ALL over a Russian LANG, which it
    // must override.
    const QList<QPair<const char*, QList<QPair<const char*, const char*>>>> locales = {
        {"LANG alone", {{"LANG", "en_US.UTF-8"}}},
        {"empty LANGUAGE and LC_ALL", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}, {"LC_ALL", ""}}},
        {"LC_ALL over a Russian LANG", {{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}},
    };
    for (const auto& [name, locale] : locales) {
        // Names the locale case in any failure inside this loop.
        SCOPED_TRACE(name);
        const Answers answers = answersUnder(localeEnvironment(folder, locale), folder);
        for (const QString* text : {&answers.help, &answers.today, &answers.error, &answers.calendar, &answers.noDisplay})
            EXPECT_FALSE(cyrillic.match(*text).hasMatch()) << text->toStdString();
        EXPECT_TRUE(answers.help.startsWith(QStringLiteral("Usage: velmora [options]\n"))) << answers.help.toStdString();
        EXPECT_TRUE(answers.help.contains(QStringLiteral("\nOptions:\n")));
        // A decimal point, and the columns as wide as the English names.
        EXPECT_TRUE(answers.today.contains(QStringLiteral("\nPhysical     40.35%  ↓"))) << answers.today.toStdString();
        EXPECT_TRUE(answers.today.contains(QStringLiteral("\nIntellectual 84.54%  ↓"))) << answers.today.toStdString();
        EXPECT_TRUE(answers.error.contains(QStringLiteral("--bogus"))) << answers.error.toStdString();
        EXPECT_TRUE(answers.calendar.contains(QStringLiteral("SUMMARY:"))) << answers.calendar.toStdString();
        EXPECT_TRUE(answers.noDisplay.contains(QStringLiteral("DISPLAY"))) << answers.noDisplay.toStdString();
        // The table's file name uses the English day and month form, the day count, and the
        // profile's name and birth date from the data file.
        EXPECT_EQ(answers.tableName, QStringLiteral("Biorhythms (05 Mar, 7 days) Anna  -  08.02.1980.html"));
        EXPECT_TRUE(answers.table.contains(QStringLiteral("<th>Intellectual</th>"))) << answers.table.toStdString();
        EXPECT_FALSE(cyrillic.match(answers.table).hasMatch()) << answers.table.toStdString();
    }
}

TEST(ProgramLanguage, ARussianLocaleGetsRussianAndAStoredChoiceOverridesIt)
{
    TempFolder folder;
    fillDataFolder(folder);
    const QProcessEnvironment russian = localeEnvironment(folder, {{"LANG", "ru_RU.UTF-8"}});
    const Answers answers = answersUnder(russian, folder);
    EXPECT_TRUE(answers.help.startsWith(QStringLiteral("Запуск: velmora [параметры]\n"))) << answers.help.toStdString();
    EXPECT_TRUE(answers.help.contains(QStringLiteral("\nПараметры:\n")));
    // In Russian the percentage uses a decimal comma, and the name column is wider to fit the
    // longer names.
    EXPECT_TRUE(answers.today.contains(QStringLiteral("\nФизическая      40,35%  ↓   мин "))) << answers.today.toStdString();
    EXPECT_TRUE(answers.error.contains(QStringLiteral("неизвестный параметр «--bogus»"))) << answers.error.toStdString();
    EXPECT_TRUE(answers.noDisplay.contains(QStringLiteral("нет графического дисплея"))) << answers.noDisplay.toStdString();
    EXPECT_EQ(answers.tableName, QStringLiteral("Биоритмы (05_03 на 7 дней) Anna  -  08.02.1980.html"));
    EXPECT_TRUE(answers.table.contains(QStringLiteral("<p>Ближайший минимум биоритмов - "))) << answers.table.toStdString();

    // The choice lives in the data folder the command line names.
    folder.write(QStringLiteral("data/language"), "en\n");
    // The same Russian environment as before, but the stored language file must now turn every
    // answer to English.
    const Answers chosen = answersUnder(russian, folder);
    EXPECT_TRUE(chosen.help.startsWith(QStringLiteral("Usage: velmora [options]\n"))) << chosen.help.toStdString();
    EXPECT_TRUE(chosen.today.contains(QStringLiteral("\nPhysical     40.35%  ↓"))) << chosen.today.toStdString();
    EXPECT_TRUE(chosen.error.contains(QStringLiteral("--bogus"))) << chosen.error.toStdString();
    EXPECT_FALSE(chosen.error.contains(QStringLiteral("неизвестный")));
    // Without a display, the English message starts with the program name and a colon.
    EXPECT_TRUE(chosen.noDisplay.startsWith(QStringLiteral("velmora: no graphical display"))) << chosen.noDisplay.toStdString();
}

// The windows follow the stored choice over the locale: the title of the
// first start's profile editor, as the X server has it, under Xvfb.
TEST(ProgramLanguage, TheWindowsSpeakTheStoredChoice)
{
    // Both tools are required. The test fails, rather than being skipped, when either one is
    // missing.
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    ASSERT_FALSE(xvfbRun.isEmpty() || xdotool.isEmpty()) << "bash scripts/setup.sh installs xvfb and xdotool";
    struct Case {
        const char* what;
        const char* locale;
        const char* choice; // nullptr: none stored
        bool cyrillic;
    } const cases[] = {
        {"English chosen, Russian locale", "ru_RU.UTF-8", "en\n", false},
        {"Russian chosen, English locale", "en_US.UTF-8", "ru\n", true},
        {"no choice, Russian locale", "ru_RU.UTF-8", nullptr, true},
    };
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    // One home folder is shared by every case. Each case gets its own data folder.
    TempFolder home;
    const QString runtime = home.file(QStringLiteral("run"));
    QDir().mkpath(runtime);
    // XDG_RUNTIME_DIR is expected to be a folder only its owner can use, so the permissions are
    // set to owner read, write and execute.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Each wait is a limit against a hang, not a measure.
    const QString script = QStringLiteral(R"SH(
set -u
"$1" --data-dir "$2" 2>/dev/null &
program=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --pid $program | head -1)
echo "title: $(xdotool getwindowname $window)"
kill -KILL $program
)SH");
    // The script starts the program in the background and waits up to 120 seconds for a visible
    // window of that process. It prints "title: " followed by the window's name, then kills the
    // program.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data; // empty: the first start opens the profile editor
        if (c.choice)
            data.write(QStringLiteral("data/language"), c.choice);
        QProcessEnvironment env = localeEnvironment(home, {{"LANG", c.locale}});
        // Dropping the session bus address and using the private runtime folder keeps the program
        // away from the test runner's own desktop session.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        QProcess process;
        process.setProcessEnvironment(env);
        // xvfb-run -a picks a free display number. bash -c gets "bash" as $0, the program as $1
        // and the data folder as $2, which the script reads.
        process.start(xvfbRun, {QStringLiteral("-a"), QStringLiteral("bash"), QStringLiteral("-c"), script,
                                QStringLiteral("bash"), test::programUnderTest(), data.path()});
        // Five minutes covers the script's own two-minute wait plus starting the X server.
        ASSERT_TRUE(process.waitForFinished(300000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        // A missing marker means no window was found in time. The failure message then shows both
        // outputs.
        const int at = out.indexOf(QStringLiteral("title: "));
        ASSERT_GE(at, 0) << out.toStdString() << process.readAllStandardError().toStdString();
        // The marker "title: " is seven characters long, so the title starts at + 7.
        const QString title = out.mid(at + 7).trimmed();
        EXPECT_FALSE(title.isEmpty()) << out.toStdString();
        // A Cyrillic letter in the title separates the Russian profile editor from the English
        // one.
        EXPECT_EQ(cyrillic.match(title).hasMatch(), c.cyrillic) << title.toStdString();
    }
}

} // namespace
} // namespace velmora
