// What the real program writes, and what it says when it does not: every
// command that writes a file refuses the program's own files however they
// are named, a full standard output is an error, and messages quote what
// was typed without sending control characters to the terminal.
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "ProgramRun.h"
#include "support/TempFolder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace velmora {
namespace {

using test::TempFolder;

// The built program and its separate windows part, whose paths come from the test setup. Both must
// never be overwritten by a command.
const QString kProgram = test::programUnderTest();
const QString kWindowsPart = QStringLiteral(VELMORA_WINDOWS_PART);

using Finished = test::ProgramRun;

// Runs the program in `folder`, optionally with its standard output going
// to a file instead of a pipe.
Finished run(const QString& program, const QStringList& arguments, const TempFolder& folder,
             const QString& outputFile = QString())
{
    // Each run gets a bare environment built from folder and uses folder as its working directory,
    // so relative --out paths resolve inside it.
    return test::runProgram(program, arguments, test::bareEnvironment(folder), folder.path(), outputFile);
}

// Every file below `folder` with its size, time and contents.
QStringList snapshot(const QString& folder)
{
    // One line per entry: the path, the size (-1 for a folder), the modification time in
    // milliseconds, and a SHA-1 of the contents. Folders, links and unreadable files get an empty
    // hash. Any write, touch or new file changes the sorted list.
    QStringList lines;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QByteArray hash;
        QFile file(info.filePath());
        if (!info.isDir() && !info.isSymLink() && file.open(QIODevice::ReadOnly))
            hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(info.filePath())
                     .arg(info.isDir() ? -1 : info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch())
                     .arg(QString::fromLatin1(hash));
    }
    lines.sort();
    return lines;
}

// Path, size and time only, without reading the contents, for comparing the program files before
// and after.
QString fileState(const QString& path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1 %2 %3").arg(path).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

// A program folder with profiles, settings, reminders, the help page and a
// logo; the commands run with it as their working folder.
void fillProgramFolder(const TempFolder& folder)
{
    // Anna is marked Selected so that --table and --ics work without --profile.
    ProfileRecord anna = makeProfile(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 1);
    anna.Selected = 1;
    folder.write(QStringLiteral("data/dates.qdn"), anna.toBytes());
    folder.write(QStringLiteral("data/settings.qdn"), SettingsRecord().toBytes());
    folder.write(QStringLiteral("data/reminders.txt"), "reminders 1\n");
    folder.write(QStringLiteral("data/help.html"), "<html></html>");
    folder.write(QStringLiteral("logo/1.bmp"), "BM");
}

// Makes a symbolic link through the POSIX call and returns false on any failure, leaving errno
// set.
bool makeLink(const QString& target, const QString& link)
{
    return symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// Every command that writes a file, over every spelling of the program's
// own files and folders: refused with exit code 1 and one line naming what
// was typed, and nothing of the program or its data changes.
TEST(ProgramOutput, NoCommandWritesOntoTheProgramsOwnFilesHoweverTheyAreNamed)
{
    TempFolder folder;
    fillProgramFolder(folder);
    // A link to a data file and a link to the data folder give names that do not contain "data" at
    // all.
    ASSERT_TRUE(makeLink(folder.file(QStringLiteral("data/reminders.txt")), folder.file(QStringLiteral("to-reminders.ics"))));
    ASSERT_TRUE(makeLink(folder.file(QStringLiteral("data")), folder.file(QStringLiteral("linked"))));
    // A hard link to dates.qdn is the same file under an unrelated name and extension.
    ASSERT_EQ(link(QFile::encodeName(folder.file(QStringLiteral("data/dates.qdn"))).constData(),
                   QFile::encodeName(folder.file(QStringLiteral("hard.ics"))).constData()), 0);
    folder.write(QStringLiteral("kept.ics"), "mine");
    // kept.ics becomes read-only for everyone, so its refusal must give the write-protection
    // reason rather than the data-file one.
    ASSERT_TRUE(QFile::setPermissions(folder.file(QStringLiteral("kept.ics")), QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                                           | QFileDevice::ReadOther));

    struct Spelling {
        const char* name;
        QString path;
        const char* why;
    };
    // "why" is the Russian reason the error must give: a program data file, the program file
    // itself, a part of the program, or write-protected. A name under data or logo that does not
    // exist yet still counts as data. The ".." and /proc/self/cwd spellings must resolve to the
    // same files.
    std::vector<Spelling> spellings = {
        {"relative", QStringLiteral("data/dates.qdn"), "файл данных программы"},
        {"a file not there yet", QStringLiteral("data/table_head.inc"), "файл данных программы"},
        {"new logo", QStringLiteral("logo/2.bmp"), "файл данных программы"},
        {"..", QStringLiteral("logo/../data/settings.qdn"), "файл данных программы"},
        {"link to a file", QStringLiteral("to-reminders.ics"), "файл данных программы"},
        {"linked folder", QStringLiteral("linked/help.html"), "файл данных программы"},
        {"/proc/self/cwd", QStringLiteral("/proc/self/cwd/data/dates.qdn"), "файл данных программы"},
        {"hard link", QStringLiteral("hard.ics"), "файл данных программы"},
        {"program file", kProgram, "файл самой программы"},
        {"program part", kWindowsPart, "часть программы"},
        {"read-only file", QStringLiteral("kept.ics"), "защищён от записи"},
    };
    // A second path to the data folder that no link shows.
    QDir().mkpath(folder.file(QStringLiteral("mounted")));
    // A bind mount of data onto "mounted" gives a second path to the same files with no link along
    // the way. The call needs privileges, so when it fails the row is left out and the reason from
    // errno is printed.
    const QByteArray mountPoint = QFile::encodeName(folder.file(QStringLiteral("mounted")));
    const bool mounted = mount(QFile::encodeName(folder.file(QStringLiteral("data"))).constData(),
                               mountPoint.constData(), nullptr, MS_BIND, nullptr) == 0;
    // On leaving the test, even after a failed ASSERT, this detaches the bind mount with
    // MNT_DETACH, so no mount outlives the temporary folder.
    struct Unmount {
        bool mounted;
        QByteArray point;
        ~Unmount()
        {
            if (mounted)
                umount2(point.constData(), MNT_DETACH);
        }
    } unmount{mounted, mountPoint};
    if (mounted)
        spellings.push_back({"bind mount", QStringLiteral("mounted/dates.qdn"), "файл данных программы"});
    else
        std::fprintf(stderr, "bind mount row skipped: %s\n", std::strerror(errno));

    // The state of the program files and of the whole folder is recorded once, before any command
    // runs.
    const QStringList programBefore{fileState(kProgram), fileState(kWindowsPart)};
    const QStringList before = snapshot(folder.path());
    // Each word list ends where the target path goes: after --out for ics and table, and directly
    // after --export-profiles for the export.
    const std::vector<std::pair<const char*, QStringList>> commands = {
        {"ics", {QStringLiteral("--ics"), QStringLiteral("30"), QStringLiteral("--out")}},
        {"export", {QStringLiteral("--export-profiles")}},
        {"table", {QStringLiteral("--table"), QStringLiteral("3"), QStringLiteral("--out")}},
    };
    for (const auto& [command, words] : commands) {
        for (const Spelling& s : spellings) {
            // --data-dir names the same folder that holds the spelled files, so every target
            // belongs to the data folder in use.
            const QStringList arguments =
                QStringList(words) << s.path << QStringLiteral("--data-dir") << folder.path();
            const Finished result = run(kProgram, arguments, folder);
            const std::string what = std::string(command) + " / " + s.name + ": " + result.err.toStdString();
            // A refusal means exit code 1, a single line, the path exactly as typed, the expected
            // reason, and nothing on stdout.
            EXPECT_EQ(result.exitCode, 1) << what;
            EXPECT_EQ(result.err.trimmed().count(QLatin1Char('\n')), 0) << what;
            EXPECT_TRUE(result.err.contains(s.path)) << what;
            EXPECT_TRUE(result.err.contains(QString::fromUtf8(s.why))) << what;
            EXPECT_TRUE(result.out.isEmpty()) << what;
        }
    }
    // After 33 attempts, or 36 with the bind mount row (11 or 12 spellings times 3 commands), not
    // even a modification time below the folder may differ.
    EXPECT_EQ(snapshot(folder.path()), before);
    EXPECT_EQ((QStringList{fileState(kProgram), fileState(kWindowsPart)}), programBefore);

    // Anywhere else, and tables in the tables folder, they are written.
    for (const auto& [command, words] : commands) {
        // Names like own-ics.out outside any data folder are ordinary files, and each command must
        // write one and exit 0.
        const QString own = QStringLiteral("own-%1.out").arg(QLatin1String(command));
        const Finished result =
            run(kProgram, QStringList(words) << own << QStringLiteral("--data-dir") << folder.path(), folder);
        EXPECT_EQ(result.exitCode, 0) << command << ": " << result.err.toStdString();
        EXPECT_TRUE(folder.exists(own)) << command;
    }
    // "Таблицы" is created as a real folder, and a table written inside it is accepted.
    QDir().mkpath(folder.file(QStringLiteral("Таблицы")));
    const Finished table = run(kProgram,
                               {QStringLiteral("--table"), QStringLiteral("3"), QStringLiteral("--out"),
                                QStringLiteral("Таблицы/t.html"), QStringLiteral("--data-dir"), folder.path()},
                               folder);
    EXPECT_EQ(table.exitCode, 0) << table.err.toStdString();
    EXPECT_TRUE(folder.exists(QStringLiteral("Таблицы/t.html")));
}

// The program's other data folders are its own too, whichever folder is in
// use: the portable one beside the program file, the per-user one. A
// tables folder that is a link into a data folder is refused.
TEST(ProgramOutput, NoCommandWritesIntoAnotherCopysDataFolderOrThroughALinkedTablesFolder)
{
    TempFolder folder; // the home, with the per-user folder
    fillProgramFolder(folder);
    TempFolder other; // the folder in use
    fillProgramFolder(other);
    // With folder as the home, the per-user data folder is share/Velmora inside it. It gets its
    // own dates.qdn so a change would show.
    const QString user = folder.file(QStringLiteral("share/Velmora"));
    folder.write(QStringLiteral("share/Velmora/data/dates.qdn"), "the user's own profiles");
    // The portable data folder lies beside the real program file. portableNew is removed first, so
    // its absence after the runs shows that nothing created it.
    const QString portable = QFileInfo(kProgram).path() + QStringLiteral("/data");
    const QString portableNew = portable + QStringLiteral("/written-by-a-test.html");
    QFile::remove(portableNew);

    const std::vector<std::pair<const char*, QStringList>> commands = {
        {"table", {QStringLiteral("--table"), QStringLiteral("3"), QStringLiteral("--out")}},
        {"ics", {QStringLiteral("--ics"), QStringLiteral("30"), QStringLiteral("--out")}},
        {"export", {QStringLiteral("--export-profiles")}},
    };
    // Two files in the per-user folder and two in the portable one, one of them not yet there.
    const QStringList targets = {user + QStringLiteral("/data/dates.qdn"), user + QStringLiteral("/logo/1.bmp"),
                                 portableNew, portable + QStringLiteral("/help.html")};
    const QStringList before = snapshot(folder.path());
    const QString helpBefore = fileState(portable + QStringLiteral("/help.html"));
    for (const auto& [command, words] : commands) {
        for (const QString& target : targets) {
            // The folder in use is another one.
            const Finished result =
                run(kProgram, QStringList(words) << target << QStringLiteral("--data-dir") << other.path(), folder);
            EXPECT_EQ(result.exitCode, 1) << command << " " << target.toStdString() << ": " << result.err.toStdString();
            EXPECT_TRUE(result.err.contains(QStringLiteral("файл данных программы"))) << result.err.toStdString();
        }
    }
    // The home folder and the portable help page must both be unchanged after every refused
    // command.
    EXPECT_EQ(snapshot(folder.path()), before);
    EXPECT_FALSE(QFileInfo::exists(portableNew));
    // Removed again so that a failed check does not leave a file beside the program.
    QFile::remove(portableNew);
    EXPECT_EQ(fileState(portable + QStringLiteral("/help.html")), helpBefore);

    // Tables into a linked tables folder.
    ASSERT_TRUE(makeLink(folder.file(QStringLiteral("data")), folder.file(QStringLiteral("Таблицы"))));
    const QStringList linked = snapshot(folder.path());
    const Finished table = run(kProgram, {QStringLiteral("--table"), QStringLiteral("3"), QStringLiteral("--data-dir"),
                                          folder.path()}, folder);
    // The refusal must name the tables folder, and the folder listing must stay as it was after
    // the link was made.
    EXPECT_EQ(table.exitCode, 1) << table.err.toStdString();
    EXPECT_TRUE(table.err.contains(QStringLiteral("Таблицы"))) << table.err.toStdString();
    EXPECT_EQ(snapshot(folder.path()), linked);
}

// An answer that never reached the disk is no success.
TEST(ProgramOutput, AFullStandardOutputIsAnError)
{
    TempFolder folder;
    fillProgramFolder(folder);
    const QStringList dataDir{QStringLiteral("--data-dir"), folder.path()};
    // Every command that writes to stdout, including --help, which needs no data folder.
    const std::vector<QStringList> commands = {
        QStringList{QStringLiteral("--ics"), QStringLiteral("30")} + dataDir,
        QStringList{QStringLiteral("--today")} + dataDir,
        QStringList{QStringLiteral("--table"), QStringLiteral("3")} + dataDir,
        QStringList{QStringLiteral("--export-profiles"), QStringLiteral("copy")} + dataDir,
        QStringList{QStringLiteral("--help")},
    };
    for (const QStringList& arguments : commands) {
        // /dev/full takes the standard output, so every write to it fails with no space left. The
        // program must notice this instead of exiting 0.
        const Finished result = run(kProgram, arguments, folder, QStringLiteral("/dev/full"));
        const std::string what = arguments.join(' ').toStdString() + ": " + result.err.toStdString();
        EXPECT_EQ(result.exitCode, 1) << what;
        // The one-line message must mention the output and that there is no space on the disk.
        EXPECT_TRUE(result.err.contains(QStringLiteral("вывод")) && result.err.contains(QStringLiteral("на диске нет места")))
            << what;
        EXPECT_EQ(result.err.trimmed().count(QLatin1Char('\n')), 0) << what;
    }
}

// Each message says in Russian what is wrong with what was typed.
TEST(ProgramOutput, MessagesNameWhatWasTypedInRussianAndSendNoControlCharacters)
{
    TempFolder folder;
    fillProgramFolder(folder);
    // A stored profile name that carries ESC and BEL control characters. When it is printed it
    // must appear as escapes, never as raw bytes.
    ProfileRecord marked = makeProfile(QStringLiteral("Ева\x1b]0;title\x07"), QStringLiteral("01.01.1990"), 0);
    marked.Selected = 1;
    folder.write(QStringLiteral("marked/data/dates.qdn"), marked.toBytes());
    folder.write(QStringLiteral("kept.html"), "mine");
    ASSERT_TRUE(QFile::setPermissions(folder.file(QStringLiteral("kept.html")), QFileDevice::ReadOwner));
    const QStringList dataDir{QStringLiteral("--data-dir"), folder.path()};
    // Exit code 2 marks a bad command line, 1 a refused write and 0 a success. "unsaid" must
    // appear in neither stream: a raw ESC, a message about a number above zero for an overflowing
    // count, a resolved pipe name for /dev/stdout, or the English word Permission.
    const struct {
        QStringList arguments;
        int exitCode;
        QString said;    // in stderr, or in stdout for a success
        QString unsaid;  // nowhere
    } cases[] = {
        {QStringList{QStringLiteral("--today"), QStringLiteral("--profile"), QStringLiteral("\x1b[2J\x1b[31mX")} + dataDir,
         2, QStringLiteral("«\\x1b[2J\\x1b[31mX» не найден"), QStringLiteral("\x1b")},
        {QStringList{QStringLiteral("--today"), QStringLiteral("--data-dir"), folder.file(QStringLiteral("marked"))}, 0,
         QStringLiteral("Ева\\x1b]0;title\\x07"), QStringLiteral("\x1b")},
        {{QStringLiteral("--ics"), QStringLiteral("99999999999")}, 2,
         QStringLiteral("от 1 до 3660, а не «99999999999»"), QStringLiteral("больше нуля")},
        {QStringList{QStringLiteral("--ics"), QStringLiteral("3"), QStringLiteral("--out"), QStringLiteral("/dev/stdout")} + dataDir,
         1, QStringLiteral("--out /dev/stdout: это не обычный файл"), QStringLiteral("pipe:[")},
        {QStringList{QStringLiteral("--table"), QStringLiteral("3"), QStringLiteral("--out"), QStringLiteral("kept.html")} + dataDir,
         1, QStringLiteral("--out kept.html: файл защищён от записи"), QStringLiteral("Permission")},
    };
    for (const auto& c : cases) {
        const Finished result = run(kProgram, c.arguments, folder);
        const std::string what = c.arguments.join(' ').toStdString() + ": " + result.err.toStdString();
        EXPECT_EQ(result.exitCode, c.exitCode) << what;
        // A success's text is looked for on stdout, and a failure's on stderr.
        EXPECT_TRUE((c.exitCode == 0 ? result.out : result.err).contains(c.said)) << what << result.out.toStdString();
        EXPECT_FALSE((result.out + result.err).contains(c.unsaid)) << what;
    }
    // The refused table must leave the read-only file's contents unchanged.
    EXPECT_EQ(folder.read(QStringLiteral("kept.html")), QByteArray("mine"));

    // A file name whose bytes are no UTF-8 text would be written under
    // another name: refused, its bytes shown as typed.
    QProcess shell;
    // bash's $'...' quoting passes the raw byte 0xff inside the --out name, which a QString
    // argument could not carry as that single byte.
    shell.setProcessEnvironment(test::bareEnvironment(folder));
    shell.setWorkingDirectory(folder.path());
    shell.start(QStringLiteral("/bin/bash"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --table 3 --out $'x\\xff.html' --data-dir \"$1\""),
                 kProgram, folder.path()});
    ASSERT_TRUE(shell.waitForFinished(60000));
    const QString err = QString::fromUtf8(shell.readAllStandardError());
    // The name is rejected as a bad command line with exit code 2, the byte is shown as \xff, and
    // no file starting with x appears.
    EXPECT_EQ(shell.exitCode(), 2) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("«x\\xff.html» — не текст в кодировке UTF-8"))) << err.toStdString();
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("x*")}).isEmpty());
}

} // namespace
} // namespace velmora
