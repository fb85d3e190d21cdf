/*
 * Checks parseCommandLine, the help and version texts, and how the real program answers a bad
 * option. Each case builds a QStringList that starts with the fixed name "velmora" and passes it
 * to parseCommandLine. It then compares the chosen action, the data folder, the request fields or
 * the one-line error text. The parameterised GoodCommandLine suite covers accepted lines, and the
 * table-driven tests cover rejected lines and the Russian wording of their errors. One test starts
 * the built program with no display variables set, and another compares an AboutDialog's version
 * label with versionText.
 */
#include "app/CommandLine.h"
#include "ui/AboutDialog.h"

#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// parseCommandLine takes the whole argument vector, with element 0 standing for the program, so
// the name is put first. The arguments are decoded as UTF-8 so that Cyrillic profile names reach
// the parser intact.
CommandLine parse(std::initializer_list<const char*> arguments)
{
    QStringList list{QStringLiteral("velmora")};
    for (const char* argument : arguments)
        list << QString::fromUtf8(argument);
    return parseCommandLine(list);
}

// One accepted command line and every field the parser must set from it. An empty string or a day
// count of 0 is what each field should hold when its option is absent.
struct GoodCase {
    std::vector<const char*> arguments;
    CommandAction action;
    const char* dataDir;
    const char* profile;
    const char* date;
    int tableDays;
    const char* out;
};

// Each GoodCase row becomes one instance of the IsRead test below.
class GoodCommandLine : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodCommandLine, IsRead)
{
    const GoodCase& c = GetParam();
    QStringList list{QStringLiteral("velmora")};
    for (const char* argument : c.arguments)
        list << QString::fromUtf8(argument);
    // The list is built the same way as in parse(), but kept here so a failure message can print
    // the whole line that was parsed.
    const CommandLine result = parseCommandLine(list);
    // When the action is wrong, the message shows the joined command line and the parser's own
    // error text, which usually explains the choice.
    EXPECT_EQ(result.action, c.action) << list.join(' ').toStdString() << ": " << result.error.toStdString();
    EXPECT_EQ(result.dataDir, QString::fromUtf8(c.dataDir));
    EXPECT_EQ(result.request.profileName, QString::fromUtf8(c.profile));
    EXPECT_EQ(result.request.date, QString::fromUtf8(c.date));
    EXPECT_EQ(result.request.tableDays, c.tableDays);
    EXPECT_EQ(result.request.outFile, QString::fromUtf8(c.out));
}

// The rows show several rules. Qt's own options, such as -platform, -style and -reverse, pass
// through and still lead to the window. --version wins over --today. --data-dir works both as two
// words and with =. The = form of --table combines with --out, --date and --profile given in any
// order.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoodCommandLine,
    ::testing::Values(GoodCase{{}, CommandAction::Window, "", "", "", 0, ""},
                      GoodCase{{"--data-dir", "/media/stick/Velmora"}, CommandAction::Window, "/media/stick/Velmora", "",
                               "", 0, ""},
                      GoodCase{{"--data-dir=rel"}, CommandAction::Window, "rel", "", "", 0, ""},
                      GoodCase{{"-platform", "offscreen", "-style", "fusion", "-reverse"}, CommandAction::Window, "",
                               "", "", 0, ""},
                      GoodCase{{"--help"}, CommandAction::Help, "", "", "", 0, ""},
                      GoodCase{{"-h"}, CommandAction::Help, "", "", "", 0, ""},
                      GoodCase{{"--version"}, CommandAction::Version, "", "", "", 0, ""},
                      GoodCase{{"--today", "--version"}, CommandAction::Version, "", "", "", 0, ""},
                      GoodCase{{"--today"}, CommandAction::Today, "", "", "", 0, ""},
                      GoodCase{{"--today", "--profile", "Анна Петрова", "--date", "01.02.2003", "--data-dir", "d"},
                               CommandAction::Today, "d", "Анна Петрова", "01.02.2003", 0, ""},
                      GoodCase{{"--table", "30"}, CommandAction::Table, "", "", "", 30, ""},
                      // A table of no days, as the table dialog makes from a count of 0.
                      GoodCase{{"--table", "0"}, CommandAction::Table, "", "", "", 0, ""},
                      GoodCase{{"--table=250", "--out", "t.html", "--date", "31.12.2026", "--profile", "Я"},
                               CommandAction::Table, "", "Я", "31.12.2026", 250, "t.html"}));

// Each bad line is one line of text and the "bad command line" answer.
TEST(CommandLine, BadLinesAreOneLineErrors)
{
    // Each entry breaks a different rule. Some give a count that is not a plain non-negative
    // number, or no value at all. Others use an unknown option or two commands together. Some give
    // --profile, --date or --out without a command that uses them, or --out with --today. The rest
    // add a stray word, repeat --date, or give an empty --data-dir or --profile.
    const std::vector<std::vector<const char*>> bad = {
        {"--table", "abc"},  {"--table", "-0x1"},       {"--table", "-3"},       {"--table"},
        {"--bogus"},         {"--today", "--table", "3"}, {"--profile", "Анна"}, {"--date", "01.01.2000"},
        {"--out", "x.html"}, {"--today", "--out", "x"}, {"extra"},               {"--today", "--date", "1", "--date", "2"},
        {"--data-dir"},      {"--data-dir", ""},        {"--today", "--profile", ""},
    };
    // Every bad line must give the Error action with a non-empty message.
    for (const auto& arguments : bad) {
        QStringList list{QStringLiteral("velmora")};
        for (const char* argument : arguments)
            list << QString::fromUtf8(argument);
        const CommandLine result = parseCommandLine(list);
        EXPECT_EQ(result.action, CommandAction::Error) << list.join(' ').toStdString();
        EXPECT_FALSE(result.error.isEmpty()) << list.join(' ').toStdString();
        // The message must fit on a single line, the form in which the program prints it on its
        // error output.
        EXPECT_FALSE(result.error.contains(QLatin1Char('\n'))) << result.error.toStdString();
    }
    // The message quotes the rejected value, so the user sees which text was refused.
    EXPECT_TRUE(parse({"--table", "abc"}).error.contains(QStringLiteral("abc")));
}

// Both --ics spellings set request.calendarDays. --export-profiles puts its file name into
// request.outFile, the same field that --out fills.
TEST(CommandLine, CalendarAndProfileBackupOptions)
{
    CommandLine line = parse({"--ics", "90"});
    EXPECT_EQ(line.action, CommandAction::Calendar) << line.error.toStdString();
    EXPECT_EQ(line.request.calendarDays, 90);
    EXPECT_TRUE(line.request.outFile.isEmpty());
    line = parse({"--ics=7", "--profile", "Анна", "--out", "a.ics", "--data-dir", "d"});
    EXPECT_EQ(line.action, CommandAction::Calendar) << line.error.toStdString();
    EXPECT_EQ(line.request.calendarDays, 7);
    EXPECT_EQ(line.request.profileName, QStringLiteral("Анна"));
    EXPECT_EQ(line.request.outFile, QStringLiteral("a.ics"));
    EXPECT_EQ(line.dataDir, QStringLiteral("d"));
    line = parse({"--export-profiles", "copy", "--data-dir", "d"});
    EXPECT_EQ(line.action, CommandAction::ExportProfiles) << line.error.toStdString();
    EXPECT_EQ(line.request.outFile, QStringLiteral("copy"));

    // Each expected error is a fragment that must be found in the message. The empty fragment for
    // a bare --ics only demands that the line is an error, since every string contains an empty
    // one.
    const struct {
        std::vector<const char*> arguments;
        const char* error;
    } bad[] = {
        {{"--ics"}, ""},
        {{"--ics", "0"}, "--ics: число дней календаря — от 1 до 3660, а не «0»"},
        {{"--ics", "x"}, "«x»"},
        {{"--ics", "9", "--date", "01.01.2020"}, "--date не действует вместе с --ics"},
        {{"--ics", "9", "--today"}, "--ics и --today нельзя указывать вместе"},
        {{"--table", "9", "--ics", "9"}, "--ics и --table нельзя указывать вместе"},
        {{"--ics", "9", "--ics", "8"}, "--ics указан больше одного раза"},
        {{"--ics", "9", "--out", ""}, "--out: файл не указан"},
        {{"--ics", "9", "--export-profiles", "f"}, "--ics и --export-profiles нельзя указывать вместе"},
        {{"--export-profiles", ""}, "--export-profiles: файл не указан"},
        {{"--export-profiles", "f", "--profile", "A"}, "--profile не действует вместе с --export-profiles"},
        {{"--export-profiles", "f", "--out", "g"}, "--out не действует вместе с --export-profiles"},
    };
    // Each case must give the Error action, contain its fragment and have no newline.
    for (const auto& c : bad) {
        QStringList list{QStringLiteral("velmora")};
        for (const char* argument : c.arguments)
            list << QString::fromUtf8(argument);
        const CommandLine result = parseCommandLine(list);
        EXPECT_EQ(result.action, CommandAction::Error) << list.join(' ').toStdString();
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.error))) << result.error.toStdString();
        EXPECT_FALSE(result.error.contains(QLatin1Char('\n')));
    }
}

// The parser's own failures are told in Russian, naming the argument as
// it was typed and what is wrong with it.
TEST(CommandLine, ParserFailuresAreRussianAndNameTheArgument)
{
    // The fragments quote the argument as it was typed, including the "=1" of an unknown option.
    // Control characters are shown as \x plus two hex digits, so a newline appears as \x0a and CR
    // LF as \x0d\x0a.
    const struct {
        std::vector<const char*> arguments;
        const char* said;
    } cases[] = {
        {{"--bogus"}, "неизвестный параметр «--bogus»"},
        {{"-bogus=1"}, "неизвестный параметр «-bogus=1»"},
        {{"--today", "--x"}, "неизвестный параметр «--x»"},
        {{"--table"}, "после --table не указано значение N"},
        {{"--today", "--date"}, "после --date не указано значение dd.mm.yyyy"},
        {{"-platform"}, "после -platform не указано значение"},
        {{"--today=yes"}, "параметр --today не принимает значения, а указано «yes»"},
        {{"--version=2"}, "параметр --version не принимает значения, а указано «2»"},
        {{"--bo\ngus"}, "неизвестный параметр «--bo\\x0agus»"},
        {{"--table", "1\r\n2"}, "а не «1\\x0d\\x0a2»"},
    };
    // These are whole English words that would show an untranslated message. The \b boundaries
    // keep them from matching inside longer Latin words in the text.
    static const QRegularExpression englishWords(QStringLiteral("\\b(option|value|Unknown|Missing|Unexpected)\\b"));
    for (const auto& c : cases) {
        QStringList list{QStringLiteral("velmora")};
        for (const char* argument : c.arguments)
            list << QString::fromUtf8(argument);
        const CommandLine result = parseCommandLine(list);
        EXPECT_EQ(result.action, CommandAction::Error) << list.join(' ').toStdString();
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.said))) << result.error.toStdString();
        EXPECT_FALSE(result.error.contains(englishWords)) << result.error.toStdString();
    }
}

// The real program prints that one line on its error output and ends with
// the bad-command-line code, without a display.
TEST(CommandLine, TheProgramSaysItInRussian)
{
    // All three display variables are removed from a copy of the environment, so the answer must
    // come without any display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(env);
    // VELMORA_PROGRAM is the path of the built program, fixed when the test is compiled.
    program.start(QStringLiteral(VELMORA_PROGRAM), {QStringLiteral("--bogus")});
    // Sixty seconds is a limit against a hang. ASSERT stops here, so the exit code is never read
    // from a process that did not end.
    ASSERT_TRUE(program.waitForFinished(60000));
    // kBadCommandLine is the exit code that main must return for a rejected line.
    EXPECT_EQ(program.exitCode(), kBadCommandLine);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // endsWith allows a prefix before the message, while the newline count below still forbids any
    // second line. The line ends by pointing the user to velmora --help.
    EXPECT_TRUE(err.endsWith(QStringLiteral("неизвестный параметр «--bogus»; список параметров: velmora --help\n")))
        << err.toStdString();
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1);
    // A rejected line writes nothing to standard output.
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

TEST(CommandLine, VersionIsTheAboutBoxVersion)
{
    // The dialog exposes its version label as a public member, and the test reads its text
    // directly.
    AboutDialog about;
    ASSERT_NE(about.versionLabel, nullptr);
    EXPECT_EQ(about.versionLabel->text(), QStringLiteral("Версия: ") + programVersion());
    // Both texts are built from programVersion, but with different prefixes. versionText also
    // carries its own trailing newline.
    EXPECT_EQ(versionText(), QStringLiteral("Velmora ") + programVersion() + QLatin1Char('\n'));
}

TEST(CommandLine, HelpNamesEveryOptionAndTheFixedProgramName)
{
    // The help text uses the name it is given, and must begin with exactly that name followed by
    // the opening bracket of the usage form.
    const QString help = commandLineHelp(QStringLiteral("velmora"));
    EXPECT_TRUE(help.startsWith(QStringLiteral("Запуск: velmora [")));
    // Each option must appear word for word with its value placeholder, so renaming a placeholder
    // breaks this check.
    for (const char* option : {"--help", "--version", "--data-dir <DIR>", "--today", "--table <N>", "--profile <NAME>",
                               "--date <dd.mm.yyyy>", "--out <FILE>", "--ics <DAYS>",
                               "--export-profiles <FILE>"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
}

} // namespace
} // namespace velmora
