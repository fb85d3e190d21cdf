#include "app/SingleInstance.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using test::TempFolder;

// The other process: this test program again, running only the child test
// below, which claims the folder named in its environment and says how it went.
QString runOtherCopy(const QString& mode, const QString& dataFolder, const QString& runtimeFolder)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_CHILD_MODE"), mode);
    env.insert(QStringLiteral("VELMORA_CHILD_DATA"), dataFolder);
    env.insert(QStringLiteral("VELMORA_CHILD_RUNTIME"), runtimeFolder);
    // Run whole, whichever shard of the tests this copy is.
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"})
        env.remove(QString::fromLatin1(name));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SingleInstanceChild.*")});
    EXPECT_TRUE(child.waitForStarted(10000));
    // The first copy answers the second one's knock from its event loop.
    while (!child.waitForFinished(10))
        QCoreApplication::processEvents();
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    if (output.contains(QStringLiteral("instance: first")))
        return QStringLiteral("first");
    if (output.contains(QStringLiteral("instance: second")))
        return QStringLiteral("second");
    return output;
}

TEST(SingleInstanceChild, Claim)
{
    const QString mode = qEnvironmentVariable("VELMORA_CHILD_MODE");
    if (mode.isEmpty())
        GTEST_SKIP() << "runs only as the other process of the single-instance tests";
    SingleInstance instance(qEnvironmentVariable("VELMORA_CHILD_DATA"), qEnvironmentVariable("VELMORA_CHILD_RUNTIME"));
    const bool first = instance.claim();
    std::printf("instance: %s\n", first ? "first" : "second");
    std::fflush(stdout);
    if (mode == QStringLiteral("crash"))
        std::_Exit(0); // gone without releasing the lock or the socket
}

TEST(SingleInstance, SecondCopyOnTheSameFolderCallsTheFirstAndEndsWithoutWriting)
{
    TempFolder data, runtime;
    const QString folder = data.file(QStringLiteral("Velmora"));
    SingleInstance first(folder, runtime.path());
    ASSERT_TRUE(first.claim());
    int calls = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++calls; });

    EXPECT_EQ(runOtherCopy(QStringLiteral("claim"), folder, runtime.path()), QStringLiteral("second"));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QDir(data.path()).isEmpty());

    // Another folder is another program.
    EXPECT_EQ(runOtherCopy(QStringLiteral("claim"), data.file(QStringLiteral("other")), runtime.path()),
              QStringLiteral("first"));
    EXPECT_EQ(calls, 1);
}

TEST(SingleInstance, LockOfACrashedCopyDoesNotBlock)
{
    TempFolder data, runtime;
    ASSERT_EQ(runOtherCopy(QStringLiteral("crash"), data.path(), runtime.path()), QStringLiteral("first"));
    SingleInstance next(data.path(), runtime.path());
    ASSERT_TRUE(QFileInfo::exists(next.lockFilePath()));
    EXPECT_TRUE(next.claim());
    // And it serves the copy after it.
    int calls = 0;
    QObject::connect(&next, &SingleInstance::activationRequested, [&] { ++calls; });
    EXPECT_EQ(runOtherCopy(QStringLiteral("claim"), data.path(), runtime.path()), QStringLiteral("second"));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

// Sets an environment variable for the life of the guard.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, const QByteArray& value)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentGuard()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

struct stat statusOf(const QString& path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

TEST(SingleInstance, WithoutASessionFolderTheLockLivesInAPrivateFolderOfThisUser)
{
    TempFolder temp, data;
    const EnvironmentGuard noSession("XDG_RUNTIME_DIR", QByteArray());
    const EnvironmentGuard tempFolder("TMPDIR", QFile::encodeName(temp.path()));
    SingleInstance instance(data.path());
    ASSERT_TRUE(instance.claim());
    EXPECT_TRUE(instance.problem().isEmpty()) << instance.problem().toStdString();

    const QString folder = privateRuntimeFallback();
    EXPECT_TRUE(folder.startsWith(temp.path()));
    EXPECT_EQ(QFileInfo(instance.lockFilePath()).absolutePath(), folder);
    const struct stat status = statusOf(folder);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    EXPECT_EQ(status.st_uid, ::geteuid());
    EXPECT_TRUE(QFileInfo::exists(instance.lockFilePath()));
}

// Another user got there first: their folder, their link, their lock file.
// None of it may stop the program from starting, and nothing goes into it.
TEST(SingleInstance, ALockPlaceOwnedBySomeoneElseIsNeverTrusted)
{
    constexpr uid_t kOtherUser = 4242;
    const bool root = ::geteuid() == 0; // only root can give a file away
    TempFolder temp, data, elsewhere;
    const EnvironmentGuard noSession("XDG_RUNTIME_DIR", QByteArray());
    const EnvironmentGuard tempFolder("TMPDIR", QFile::encodeName(temp.path()));
    const QString folder = privateRuntimeFallback();
    const QString lockName = QStringLiteral("/velmora-") + dataFolderKey(data.path()) + QStringLiteral(".lock");

    // The other user's lock, held while the program starts.
    const auto holdLock = [](const QString& path) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0666);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        return fd;
    };
    struct Case {
        const char* what;
        bool needsRoot;
        std::function<int()> plant; // returns the held lock's descriptor
    };
    const Case cases[] = {
        {"the folder is a link to the other user's folder", false,
         [&] {
             QFile::link(elsewhere.path(), folder);
             return holdLock(elsewhere.path() + lockName);
         }},
        {"the folder belongs to the other user", true,
         [&] {
             QDir().mkpath(folder);
             ::chmod(QFile::encodeName(folder).constData(), 0777);
             const int fd = holdLock(folder + lockName);
             EXPECT_EQ(::chown(QFile::encodeName(folder).constData(), kOtherUser, kOtherUser), 0);
             return fd;
         }},
        {"the lock file in this user's folder belongs to the other user", true,
         [&] {
             QDir().mkpath(folder);
             ::chmod(QFile::encodeName(folder).constData(), 0700);
             const int fd = holdLock(folder + lockName);
             EXPECT_EQ(::fchown(fd, kOtherUser, kOtherUser), 0);
             return fd;
         }},
        {"the lock file is a link", false,
         [&] {
             QDir().mkpath(folder);
             ::chmod(QFile::encodeName(folder).constData(), 0700);
             QFile::link(elsewhere.path() + QStringLiteral("/theirs.lock"), folder + lockName);
             return holdLock(elsewhere.path() + QStringLiteral("/theirs.lock"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root)
            continue;
        QFile::remove(folder); // a link
        QDir(folder).removeRecursively();
        const int held = c.plant();
        const QStringList elsewhereBefore = QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        SingleInstance instance(data.path());
        EXPECT_TRUE(instance.claim()); // starts, unguarded
        EXPECT_FALSE(instance.problem().isEmpty());
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), elsewhereBefore);
        ::close(held);
        QFile::remove(elsewhere.path() + lockName);
        QFile::remove(elsewhere.path() + QStringLiteral("/theirs.lock"));
    }
}

TEST(SingleInstance, OneFolderByAnySpellingIsOneKey)
{
    TempFolder data;
    QDir().mkpath(data.file(QStringLiteral("a/b")));
    EXPECT_EQ(dataFolderKey(data.file(QStringLiteral("a/b"))), dataFolderKey(data.file(QStringLiteral("a/./x/../b/"))));
    EXPECT_NE(dataFolderKey(data.file(QStringLiteral("a/b"))), dataFolderKey(data.file(QStringLiteral("a"))));
    // Not created yet: the same key it will have once it exists.
    const QString later = data.file(QStringLiteral("later"));
    const QString key = dataFolderKey(later);
    QDir().mkpath(later);
    EXPECT_EQ(dataFolderKey(later), key);
}

} // namespace
} // namespace velmora
