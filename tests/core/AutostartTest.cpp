/*
 * Tests the autostart entry functions against a private config home. The functions must write,
 * find and delete the entry, localise its comment, quote the Exec and TryExec values, report a
 * blocked folder, create missing folders and clear stale temporary files. SetUp points
 * XDG_CONFIG_HOME at a temporary folder, and TearDown puts the saved value back, so each test
 * touches only its own autostart folder. A recording prompter captures the messages the functions
 * would show, so tests can require that none were shown or name exactly which ones.
 */
#include "core/Autostart.h"
#include "support/Recorders.h"
#include "support/LanguageScope.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace velmora;
using velmora::test::RecordingPrompter;
using velmora::test::TempFolder;

namespace {

class AutostartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved_); }

    // Reads the file the functions produce for kAutostartEntryName; the tests rely on that name
    // mapping to this file.
    QByteArray entry() const { return config.read(QStringLiteral("autostart/Quendal5.desktop")); }

    TempFolder config;
    RecordingPrompter prompter;

private:
    // The caller's XDG_CONFIG_HOME as it was before SetUp, restored after each test.
    QByteArray saved_;
};

TEST_F(AutostartTest, WritePresentDeleteCycle)
{
    EXPECT_FALSE(autostartEntryPresent(kAutostartEntryName));
    EXPECT_TRUE(writeAutostartEntry(kAutostartEntryName, QStringLiteral("/opt/velmora/velmora"), prompter));
    EXPECT_TRUE(autostartEntryPresent(kAutostartEntryName));
    EXPECT_TRUE(entry().contains("Exec=\"/opt/velmora/velmora\"\n"));
    EXPECT_TRUE(deleteAutostartEntry(kAutostartEntryName, prompter));
    EXPECT_FALSE(autostartEntryPresent(kAutostartEntryName));
    EXPECT_FALSE(deleteAutostartEntry(kAutostartEntryName, prompter)); // missing: false, no message
    EXPECT_TRUE(prompter.prompts.empty());
}

// The session shows the comment of its own language; the file's name and
// what it starts stay the same in every language.
TEST_F(AutostartTest, TheCommentSpeaksTheLanguageInUseAndRussianToo)
{
    const struct {
        Language language;
        const char* comment;
    } cases[] = {{Language::Russian, "Comment=Биоритмы на сегодня\n"}, {Language::English, "Comment=Today’s biorhythms\n"}};
    for (const auto& c : cases) {
        // The scope keeps the language only for one iteration, so the next case starts from its
        // own language.
        const test::LanguageScope scope(c.language);
        ASSERT_TRUE(writeAutostartEntry(kAutostartEntryName, QStringLiteral("/opt/velmora/velmora"), prompter));
        const QByteArray text = entry();
        EXPECT_TRUE(text.contains(c.comment)) << text.toStdString();
        // The Russian comment is written under the [ru] key in every language, so a Russian
        // session shows it even when the entry was written in English.
        EXPECT_TRUE(text.contains(u8"Comment[ru]=Биоритмы на сегодня\n")) << text.toStdString();
        EXPECT_TRUE(text.contains("Exec=\"/opt/velmora/velmora\"\n")) << text.toStdString();
    }
}

TEST_F(AutostartTest, EmptyOrMissingExecCountsAsAbsent)
{
    // Only an Exec key with a non-empty value inside the [Desktop Entry] group counts as present;
    // the last case shows that blanks around the equals sign are accepted.
    const std::pair<const char*, bool> cases[] = {
        {"[Desktop Entry]\nType=Application\nExec=\n", false},
        {"[Desktop Entry]\nType=Application\n", false},
        {"[Other]\nExec=/bin/x\n", false},
        {"[Desktop Entry]\nExec = /bin/x\n", true},
    };
    for (auto [text, present] : cases) {
        config.write(QStringLiteral("autostart/Quendal5.desktop"), text);
        EXPECT_EQ(autostartEntryPresent(kAutostartEntryName), present) << text;
    }
}

TEST_F(AutostartTest, PathsWithBlanksQuotesAndPercentStartExactlyThatProgram)
{
    const QString paths[] = {
        QStringLiteral("/home/me/My Programs/velmora"),
        QStringLiteral("/tmp/a\"b`c$d\\e/velmora"),
        QStringLiteral("/tmp/100%/%f velmora"),
        QStringLiteral("/tmp/Программы/velmora"),
    };
    for (const QString& path : paths) {
        ASSERT_TRUE(writeAutostartEntry(kAutostartEntryName, path, prompter));
        const QString text = QString::fromUtf8(entry());
        // at points just past the newline, so at + 5 skips "Exec="; when the key is missing,
        // indexOf gives -1, at becomes 0, and the next assertion fails.
        const int at = text.indexOf(QStringLiteral("\nExec=")) + 1;
        ASSERT_GT(at, 0);
        // For a text that starts with \nExec="x"\n, at is 1 and the closing newline is at 9, so
        // mid(6, 3) yields "x" with its quotes.
        const QString exec = text.mid(at + 5, text.indexOf(QLatin1Char('\n'), at) - at - 5);
        EXPECT_TRUE(exec.startsWith(QLatin1Char('"')) && exec.endsWith(QLatin1Char('"'))) << exec.toStdString();
        // Unquoting must give back the exact path, blanks, shell characters, percent signs and
        // non-ASCII letters included.
        EXPECT_EQ(unquoteExecArgument(exec), path);
    }
    // Inside the quoted Exec value, a percent sign is doubled so that %x is not read as a field
    // code.
    EXPECT_EQ(quoteExecArgument(QStringLiteral("/a b/%x")), QStringLiteral("\"/a b/%%x\""));
    // One backslash becomes four: quoting the argument doubles it, and escaping the string value
    // doubles it again.
    EXPECT_EQ(quoteExecArgument(QStringLiteral("/a\\b")), QStringLiteral("\"/a\\\\\\\\b\""));
}

// TryExec holds a plain string, not a command line: no quotes, no %% for a
// percent sign, only the value escapes (\\ \n \t \r, \s for an end blank).
TEST_F(AutostartTest, TryExecNamesTheProgramSoAMissingProgramSkipsTheEntry)
{
    // The validator checks each written file against the desktop entry rules; exit code 0 together
    // with empty merged output means it reported nothing.
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate is installed by scripts/setup.sh";
    // In the expected lines, a backslash is doubled and a newline becomes \n, while blanks, quotes
    // and percent signs stay as they are; the fifth path's trailing blank becomes \s.
    const std::pair<QString, const char*> cases[] = {
        {QStringLiteral("/opt/velmora/velmora"), "TryExec=/opt/velmora/velmora\n"},
        {QStringLiteral("/home/me/My Programs/velmora"), "TryExec=/home/me/My Programs/velmora\n"},
        {QStringLiteral("/tmp/a\"b`c$d\\e/velmora"), "TryExec=/tmp/a\"b`c$d\\\\e/velmora\n"},
        {QStringLiteral("/tmp/100%/%f velmora"), "TryExec=/tmp/100%/%f velmora\n"},
        {QStringLiteral("/tmp/line\nbreak/velmora "), "TryExec=/tmp/line\\nbreak/velmora\\s\n"},
        {QStringLiteral("/tmp/Программы/velmora"), "TryExec=/tmp/Программы/velmora\n"},
    };
    for (const auto& [path, line] : cases) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(writeAutostartEntry(kAutostartEntryName, path, prompter));
        EXPECT_TRUE(entry().contains(line)) << entry().toStdString();
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(validator, {autostartEntryPath(kAutostartEntryName)});
        ASSERT_TRUE(validate.waitForFinished(30000));
        EXPECT_EQ(validate.exitCode(), 0);
        EXPECT_EQ(validate.readAll().toStdString(), "");
    }
}

// The plain message names the entry and why it cannot be written or
// deleted; there is no registry on this system.
TEST_F(AutostartTest, UnreachableFolderNamesTheEntryAndTheReason)
{
    // A plain file where the autostart folder belongs makes both the write and the delete fail,
    // each with a reason the test can predict.
    config.write(QStringLiteral("autostart"), "a file where the folder belongs");
    EXPECT_FALSE(writeAutostartEntry(kAutostartEntryName, QStringLiteral("/bin/velmora"), prompter));
    EXPECT_FALSE(deleteAutostartEntry(kAutostartEntryName, prompter));
    const QString entry = config.file(QStringLiteral("autostart/Quendal5.desktop"));
    const QString why = QStringLiteral("на месте папки %1 находится файл").arg(config.file(QStringLiteral("autostart")));
    // Each failed call shows exactly one plain message: the write's first, then the delete's.
    ASSERT_EQ(prompter.prompts.size(), 2u);
    EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Plain);
    EXPECT_EQ(prompter.prompts[0].text, QStringLiteral("Не удаётся записать элемент автозагрузки %1: %2").arg(entry, why));
    EXPECT_EQ(prompter.prompts[1].kind, PromptKind::Plain);
    EXPECT_EQ(prompter.prompts[1].text, QStringLiteral("Не удаётся удалить элемент автозагрузки %1: %2").arg(entry, why));
}

TEST_F(AutostartTest, MissingConfigFoldersAreCreated)
{
    // Points the config home two levels below the temporary folder, where neither level exists
    // yet.
    qputenv("XDG_CONFIG_HOME", config.file(QStringLiteral("a/b")).toUtf8());
    EXPECT_TRUE(writeAutostartEntry(kAutostartEntryName, QStringLiteral("/bin/velmora"), prompter));
    EXPECT_TRUE(autostartEntryPresent(kAutostartEntryName));
    EXPECT_TRUE(prompter.prompts.empty());
}

// Left by a write that was killed: only our entry's temporary files of
// ended processes go; the folder belongs to every program of the session.
TEST_F(AutostartTest, StaleTemporaryFilesOfTheEntryAreRemoved)
{
    const QString ended = QString::number(0x7ffffffe); // no such process
    // Only names made of the entry's file name, ".velmora-", a process id, a suffix and ".tmp" are
    // candidates; the process id decides whether the writer has ended.
    const QString ours = QStringLiteral("autostart/Quendal5.desktop.velmora-%1-abcDEF.tmp").arg(ended);
    // The test's own process id marks the file of a live writer, and that file must survive.
    const QString running = QStringLiteral("autostart/Quendal5.desktop.velmora-%1-abcDEF.tmp").arg(getpid());
    const QString otherEntry = QStringLiteral("autostart/other.desktop.velmora-%1-abcDEF.tmp").arg(ended);
    const QString notOurPattern = QStringLiteral("autostart/Quendal5.desktop.tmp");
    for (const QString& name : {ours, running, otherEntry, notOurPattern})
        config.write(name, "partial");
    removeStaleAutostartTempFiles(kAutostartEntryName);
    EXPECT_FALSE(config.exists(ours));
    EXPECT_TRUE(config.exists(running));
    EXPECT_TRUE(config.exists(otherEntry));
    EXPECT_TRUE(config.exists(notOurPattern));
}

} // namespace
