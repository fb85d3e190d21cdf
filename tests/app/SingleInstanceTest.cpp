#include "app/SingleInstance.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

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
