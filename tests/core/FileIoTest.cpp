#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Logos.h"
#include "core/ProfileStore.h"
#include "export/Templates.h"
#include "support/LanguageScope.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

using namespace velmora;
using velmora::test::TempFolder;
using velmora::test::hasCyrillic;
using velmora::test::LanguageScope;

namespace {

QString errorOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const VelmoraError& e) {
        return e.text();
    }
    return QString();
}

void makeFifo(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
}

// Every reader refuses what is not a regular file at once (a pipe must not
// block it) and names the file and the cause.
TEST(RegularFilesOnly, PipesAndFoldersAreRefusedByEveryReader)
{
    TempFolder f;
    const std::pair<const char*, std::function<void(const QString&)>> readers[] = {
        {"data/dates.qdn", [](const QString& p) { loadProfiles(p); }},
        {"logo/1.bmp", [](const QString& p) { loadBitmap(p); }},
        {"data/table_beg.inc", [&f](const QString&) { readTemplate(f.path(), QStringLiteral("data/table_beg.inc")); }},
    };
    for (const auto& reader : readers) {
        // Plain names: a lambda may not capture a structured binding before C++20.
        const char* relative = reader.first;
        const auto& read = reader.second;
        const QString path = f.file(QString::fromLatin1(relative));
        makeFifo(path);
        const QString pipe = errorOf([&] { read(path); });
        EXPECT_TRUE(pipe.contains(path) && pipe.contains(QStringLiteral("не обычный файл"))) << pipe.toStdString();
        QFile::remove(path);

        QDir().mkpath(path);
        const QString folder = errorOf([&] { read(path); });
        EXPECT_TRUE(folder.contains(path) && folder.contains(QStringLiteral("папка"))) << folder.toStdString();
        QDir(path).removeRecursively();
    }
}

TEST(RegularFilesOnly, LogoMessagesNameTheRealCause)
{
    TempFolder f;
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::red);
    f.write(QStringLiteral("logo/1.bmp"), QByteArray());
    ASSERT_TRUE(image.save(f.file(QStringLiteral("logo/1.bmp")), "BMP"));
    f.write(QStringLiteral("logo/2.bmp"), "not a bitmap");
    QDir().mkpath(f.file(QStringLiteral("logo/3.bmp")));
    ASSERT_EQ(symlink("nowhere.bmp", QFile::encodeName(f.file(QStringLiteral("logo/4.bmp"))).constData()), 0);
    makeFifo(f.file(QStringLiteral("logo/5.bmp")));
    f.write(QStringLiteral("logo/6.bmp"), QByteArray());
    ASSERT_TRUE(image.save(f.file(QStringLiteral("logo/6.bmp")), "BMP"));

    LogoList logos;
    const QString message = errorOf([&] { loadLogos(f.path(), logos); });
    EXPECT_EQ(logos.count(), 3); // built-in, 1.bmp and 6.bmp
    const QStringList lines = message.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5) << message.toStdString();
    const std::pair<int, QString> causes[] = {{2, QStringLiteral("не является рисунком BMP")},
                                              {3, QStringLiteral("находится папка")},
                                              {4, QStringLiteral("Не удаётся открыть")},
                                              {5, QStringLiteral("не обычный файл")}};
    for (const auto& [number, cause] : causes) {
        const QString& line = lines[number - 1];
        EXPECT_TRUE(line.contains(QStringLiteral("%1.bmp").arg(number)) && line.contains(cause)) << line.toStdString();
        EXPECT_EQ(message.count(cause), 1) << cause.toStdString();
    }
}

TEST(Templates, LargerThanOneMebibyteIsRefused)
{
    TempFolder f;
    f.write(QStringLiteral("data/table_head.inc"), QByteArray(1024 * 1024, 'a'));
    EXPECT_EQ(readTemplate(f.path(), QStringLiteral("data/table_head.inc")).size(), 1024 * 1024);
    f.write(QStringLiteral("data/table_head.inc"), QByteArray(1024 * 1024 + 1, 'a'));
    const QString message = errorOf([&] { readTemplate(f.path(), QStringLiteral("data/table_head.inc")); });
    EXPECT_TRUE(message.contains(QStringLiteral("table_head.inc")) && message.contains(QStringLiteral("1 МБ")))
        << message.toStdString();
    EXPECT_TRUE(readTemplate(f.path(), QStringLiteral("data/table_min.inc")).isEmpty()); // missing: empty
}

pid_t endedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

void setAge(const QString& path, int seconds)
{
    const time_t then = time(nullptr) - seconds;
    utimbuf times{then, then};
    ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
}

TEST(TempFiles, OnlyTempFilesNoRunningSaveOwnsAreRemoved)
{
    TempFolder f;
    const QString dead = QStringLiteral("data/dates.qdn.velmora-%1-abcDEF.tmp").arg(endedProcess());
    const QString mine = QStringLiteral("data/dates.qdn.velmora-%1-ghiJKL.tmp").arg(getpid());
    const QString mineOld = QStringLiteral("data/dates.qdn.velmora-%1-mnoPQR.tmp").arg(getpid());
    const QString otherFile = QStringLiteral("data/settings.qdn.velmora-%1-stuVWX.tmp").arg(endedProcess());
    const QString notOurs = QStringLiteral("data/dates.qdn.velmora-notes.txt");
    for (const QString& name : {dead, mine, mineOld, otherFile, notOurs})
        f.write(name, "partial");
    setAge(f.file(mineOld), 3600);

    writeFileAtomically(f.file(QStringLiteral("data/dates.qdn")), "new");
    EXPECT_FALSE(f.exists(dead));
    EXPECT_FALSE(f.exists(mineOld));
    EXPECT_TRUE(f.exists(mine));      // a save of a running process may still own it
    EXPECT_TRUE(f.exists(otherFile)); // a save cleans up after its own file only
    EXPECT_TRUE(f.exists(notOurs));
    EXPECT_EQ(f.read(QStringLiteral("data/dates.qdn")), QByteArray("new"));

    removeStaleTempFiles(f.file(QStringLiteral("data"))); // as at start
    EXPECT_FALSE(f.exists(otherFile));
    EXPECT_TRUE(f.exists(mine));
    EXPECT_TRUE(f.exists(notOurs));
}

TEST(WriteFileAtomically, KeepsPermissionsAndLinksAndRefusesAFolderInThePlace)
{
    TempFolder f;
    f.write(QStringLiteral("a.txt"), "old");
    ASSERT_EQ(chmod(QFile::encodeName(f.file(QStringLiteral("a.txt"))).constData(), 0600), 0);
    writeFileAtomically(f.file(QStringLiteral("a.txt")), "new");
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(f.file(QStringLiteral("a.txt"))).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A link stays a link; the file it points at gets the new bytes.
    ASSERT_EQ(symlink("a.txt", QFile::encodeName(f.file(QStringLiteral("link.txt"))).constData()), 0);
    writeFileAtomically(f.file(QStringLiteral("link.txt")), "through the link");
    EXPECT_TRUE(QFileInfo(f.file(QStringLiteral("link.txt"))).isSymLink());
    EXPECT_EQ(f.read(QStringLiteral("a.txt")), QByteArray("through the link"));

    QDir().mkpath(f.file(QStringLiteral("b.txt")));
    const QString message = errorOf([&] { writeFileAtomically(f.file(QStringLiteral("b.txt")), "x"); });
    EXPECT_TRUE(message.contains(QStringLiteral("b.txt")) && message.contains(QStringLiteral("папка")));
    EXPECT_EQ(QDir(f.path()).entryList(QDir::Files | QDir::System).size(), 2); // no temporary file left
}

// A child saves two versions of the dates file in turn and is killed at
// random moments; after every kill the file is one version or the other.
TEST(KillDuringSave, FileIsAlwaysTheOldOrTheNewVersion)
{
    // In memory where the machine has it, so each save's flush to the disk
    // takes microseconds and the kills spread over many saves.
    const bool inMemory = QFileInfo(QStringLiteral("/dev/shm")).isDir();
    QTemporaryDir dir(inMemory ? QStringLiteral("/dev/shm/velmora-kill-XXXXXX") : QDir::tempPath() + QStringLiteral("/velmora-kill-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString data = dir.filePath(QStringLiteral("data"));
    const QString path = data + QStringLiteral("/dates.qdn");
    ProfileList small = {makeProfile(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0)};
    ProfileList large;
    for (int i = 0; i < 300; ++i) // ~34 KB: a save takes several write calls
        large.push_back(makeProfile(QStringLiteral("Профиль %1").arg(i), QStringLiteral("02.02.1980"), i % 7));
    QByteArray smallBytes, largeBytes;
    for (const auto& p : small)
        smallBytes += p.toBytes();
    for (const auto& p : large)
        largeBytes += p.toBytes();
    QDir().mkpath(data);
    writeProfiles(path, small);

    // Kills fall anywhere in two saves, timed here; each child says when its
    // saves start, so the time a fork takes does not count.
    QElapsedTimer clock;
    clock.start();
    writeProfiles(path, large);
    writeProfiles(path, small);
    const int span = static_cast<int>(std::max<qint64>(clock.nsecsElapsed() / 1000, 50));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);

    QRandomGenerator random(20240315);
    int mixed = 0;
    int interrupted = 0; // kills that left a save's temporary file behind
    // On a busy machine the saves run slower than timed: more kills then,
    // until some fall inside a save.
    for (int kill = 0; kill < 200 || (interrupted == 0 && kill < 1000); ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A first save touches the pages the fork shares, which makes it
            // slower than the saves the kills are timed for.
            writeProfiles(path, small);
            const char go = 1;
            if (write(ready[1], &go, 1) != 1)
                _exit(1);
            for (int n = 0;; ++n)
                writeProfiles(path, n % 2 == 0 ? large : small);
        }
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        usleep(random.bounded(span));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save loop ended on its own";
        const QByteArray now = readWholeFile(path);
        if (now != smallBytes && now != largeBytes)
            ++mixed;
        if (QDir(data).entryList(QDir::Files).size() > 1)
            ++interrupted;
    }
    EXPECT_EQ(mixed, 0);
    EXPECT_GT(interrupted, 0) << "no kill fell inside a save; span " << span << " us";
    ::close(ready[0]);
    ::close(ready[1]);

    // The temporary files of the killed saves go with the next save.
    writeProfiles(path, small);
    EXPECT_EQ(QDir(data).entryList(QDir::Files), QStringList{QStringLiteral("dates.qdn")});
}

// A link to nothing (a drive that is not mounted) is an unreadable file:
// the reader names the missing target, and no write replaces the link.
TEST(DanglingLink, ReadNamesTheMissingTargetAndNoWriteReplacesTheLink)
{
    TempFolder f;
    QDir().mkpath(f.file(QStringLiteral("data")));
    const QString target = f.file(QStringLiteral("stick/Velmora/dates.qdn"));
    const QString link = f.file(QStringLiteral("data/dates.qdn"));
    const QString chained = f.file(QStringLiteral("data/settings.qdn")); // a link to the link
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    ASSERT_EQ(symlink("dates.qdn", QFile::encodeName(chained).constData()), 0);

    for (const QString& path : {link, chained}) {
        const QString read = errorOf([&] { readWholeFile(path); });
        EXPECT_TRUE(read.contains(path) && read.contains(target)
                    && read.contains(QStringLiteral("нет папки ") + f.file(QStringLiteral("stick/Velmora"))))
            << read.toStdString();
        const QString write = errorOf([&] { writeFileAtomically(path, "new"); });
        EXPECT_TRUE(write.contains(path) && write.contains(target)) << write.toStdString();
    }
    EXPECT_EQ(QFile::symLinkTarget(link), target);
    EXPECT_TRUE(QFileInfo(chained).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(f.file(QStringLiteral("stick"))));
    EXPECT_EQ(QDir(f.file(QStringLiteral("data"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 2);
    EXPECT_TRUE(fileOrLinkExists(link));
    EXPECT_FALSE(fileOrLinkExists(target));
}

// A name near the file system's limit still gets a temporary file of its
// own, and a killed save's leftover of such a name is cleaned up.
TEST(WriteFileAtomically, NamesNearTheLengthLimitAreWritten)
{
    TempFolder f;
    const QString name = QString(120, QChar(u'ж')) + QStringLiteral(".html"); // 245 bytes
    ASSERT_LE(QFile::encodeName(name).size(), kMaxFileNameBytes);
    const QString stale = cutToFileNameBytes(name, kMaxFileNameBytes - 30)
        + QStringLiteral(".velmora-%1-abcDEF.tmp").arg(endedProcess());
    f.write(stale, "partial");
    writeFileAtomically(f.file(name), "table");
    EXPECT_EQ(f.read(name), QByteArray("table"));
    EXPECT_EQ(QDir(f.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

    const QString tooLong = QString(130, QChar(u'ж')) + QStringLiteral(".html");
    const QString message = errorOf([&] { writeFileAtomically(f.file(tooLong), "x"); });
    EXPECT_TRUE(message.contains(QStringLiteral("длиннее 255 байт"))) << message.toStdString();
}

TEST(CutToFileNameBytes, CutsAtWholeCharacters)
{
    EXPECT_EQ(cutToFileNameBytes(QStringLiteral("абв"), 5), QStringLiteral("аб"));
    EXPECT_EQ(cutToFileNameBytes(QStringLiteral("абв"), 6), QStringLiteral("абв"));
    EXPECT_EQ(cutToFileNameBytes(QStringLiteral("a😀b"), 4), QStringLiteral("a"));
    EXPECT_EQ(cutToFileNameBytes(QStringLiteral("a😀b"), 5), QStringLiteral("a😀"));
}

// Why a folder cannot be made is said, not only that it cannot.
TEST(EnsureFolder, SaysWhyNot)
{
    TempFolder f;
    f.write(QStringLiteral("file"), "x");
    ASSERT_EQ(symlink(QFile::encodeName(f.file(QStringLiteral("gone"))).constData(),
                      QFile::encodeName(f.file(QStringLiteral("link"))).constData()),
              0);
    const struct {
        const char* folder;
        QString reason;
    } cases[] = {
        {"file", QStringLiteral("на месте папки %1 находится файл").arg(f.file(QStringLiteral("file")))},
        {"missing/inner", QStringLiteral("папки %1 нет").arg(f.file(QStringLiteral("missing")))},
        {"link", QStringLiteral("это ссылка на %1, а его нет").arg(f.file(QStringLiteral("gone")))},
    };
    for (const auto& c : cases) {
        QString whyNot;
        EXPECT_FALSE(ensureFolder(f.file(QString::fromLatin1(c.folder)), &whyNot)) << c.folder;
        EXPECT_EQ(whyNot, c.reason) << c.folder;
    }
    QString whyNot;
    EXPECT_TRUE(ensureFolder(f.file(QStringLiteral("new")), &whyNot));
    EXPECT_TRUE(QFileInfo(f.file(QStringLiteral("new"))).isDir());
}

// In English, the message of a real failure is a whole English sentence
// that names the file: no Russian fragment glued into it.
TEST(ErrorTexts, InEnglishNameTheFileWithoutARussianWord)
{
    TempFolder f;
    f.write(QStringLiteral("plain"), "x");
    QDir().mkpath(f.file(QStringLiteral("folder")));
    ASSERT_EQ(symlink(QFile::encodeName(f.file(QStringLiteral("stick/dates.qdn"))).constData(),
                      QFile::encodeName(f.file(QStringLiteral("dangling"))).constData()),
              0);
    const struct {
        const char* what;
        const char* file;
        std::function<void(const QString&)> step;
    } cases[] = {
        {"read of a missing file", "missing.qdn", [](const QString& p) { readWholeFile(p); }},
        {"read of a folder", "folder", [](const QString& p) { readWholeFile(p); }},
        {"read through a link to nothing", "dangling", [](const QString& p) { readWholeFile(p); }},
        {"write into a missing folder", "none/dates.qdn", [](const QString& p) { writeFileAtomically(p, "x"); }},
        {"write under a file", "plain/dates.qdn", [](const QString& p) { writeFileAtomically(p, "x"); }},
        {"write over a folder", "folder", [](const QString& p) { writeFileAtomically(p, "x"); }},
        {"write through a link to nothing", "dangling", [](const QString& p) { writeFileAtomically(p, "x"); }},
    };
    for (const auto& c : cases) {
        const QString path = f.file(QString::fromLatin1(c.file));
        const QString russian = errorOf([&] { c.step(path); });
        QString english;
        {
            const LanguageScope scope(Language::English);
            english = errorOf([&] { c.step(path); });
        }
        EXPECT_TRUE(hasCyrillic(russian)) << c.what << ": " << russian.toStdString();
        EXPECT_TRUE(english.contains(path)) << c.what << ": " << english.toStdString();
        EXPECT_FALSE(hasCyrillic(english)) << c.what << ": " << english.toStdString();
    }
    QString whyNot;
    {
        const LanguageScope scope(Language::English);
        EXPECT_FALSE(ensureFolder(f.file(QStringLiteral("dangling")), &whyNot));
    }
    EXPECT_EQ(whyNot, QStringLiteral("it is a link to %1, which does not exist (the folder %2 is missing: "
                                     "is the drive not mounted?)")
                          .arg(f.file(QStringLiteral("stick/dates.qdn")), f.file(QStringLiteral("stick"))));
}

} // namespace
