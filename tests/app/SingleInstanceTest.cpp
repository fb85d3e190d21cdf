#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "core/ProfileStore.h"
#include "support/FixedClock.h"
#include "support/Modal.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"
#include "ui/AboutDialog.h"
#include "ui/MainWindow.h"
#include "ui/ProgramWindows.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>


namespace velmora {
namespace {

using test::TempFolder;

#ifndef VELMORA_INSTANCE_COPY
#error "VELMORA_INSTANCE_COPY names the helper program of the other copy"
#endif

// The other copy: a small program that claims the folder it is given and
// says how it went; "crash" makes it end without releasing anything.
QString runOtherCopy(const QString& mode, const QString& dataFolder, const QString& runtimeFolder)
{
    QProcess child;
    QStringList arguments{dataFolder, runtimeFolder};
    if (mode == QStringLiteral("crash"))
        arguments << mode;
    child.start(QStringLiteral(VELMORA_INSTANCE_COPY), arguments);
    EXPECT_TRUE(child.waitForStarted(10000));
    // The first copy answers the second one's knock from its event loop. A
    // child that ended while events were processed is waited for no more.
    while (child.state() != QProcess::NotRunning && !child.waitForFinished(10))
        QCoreApplication::processEvents();
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    if (output.contains(QStringLiteral("instance: first")))
        return QStringLiteral("first");
    if (output.contains(QStringLiteral("instance: second")))
        return QStringLiteral("second");
    return output + QString::fromLocal8Bit(child.readAllStandardError());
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

// Events until `condition` holds or five seconds have passed.
bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// The other copy in an environment of its own; an empty runtime folder
// leaves it to the copy's usual choice.
QString runCopyWith(const QProcessEnvironment& env, const QString& dataFolder, const QString& runtimeFolder)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(VELMORA_INSTANCE_COPY), {dataFolder, runtimeFolder});
    EXPECT_TRUE(child.waitForStarted(10000));
    while (!child.waitForFinished(10))
        QCoreApplication::processEvents();
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    if (output.startsWith(QStringLiteral("instance: first")))
        return QStringLiteral("first");
    if (output.startsWith(QStringLiteral("instance: second")))
        return QStringLiteral("second");
    return output + QString::fromLocal8Bit(child.readAllStandardError());
}

bool mountBind(const QString& from, const QString& to, bool readOnly = false)
{
    QDir().mkpath(to);
    QStringList arguments{QStringLiteral("--bind"), from, to};
    if (QProcess::execute(QStringLiteral("mount"), arguments) != 0)
        return false;
    if (readOnly
        && QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro,bind"), to}) != 0) {
        QProcess::execute(QStringLiteral("umount"), {to});
        return false;
    }
    return true;
}

// Two real processes on one data folder, the second reaching it another
// way: the lock in the data folder makes it the second copy, whatever its
// session says; where the key of the folder matches, the first is called.
TEST(SingleInstance, AnyPathToTheDataFolderFromAnySessionIsTheSecondCopy)
{
    TempFolder data, runtime, otherRuntime, temp;
    const QString folder = data.file(QStringLiteral("Velmora"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString link = data.file(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(folder, link));
    EXPECT_EQ(dataFolderKey(link), dataFolderKey(folder));

    SingleInstance first(folder, runtime.path());
    ASSERT_TRUE(first.claim());
    EXPECT_TRUE(first.problem().isEmpty()) << first.problem().toStdString();
    EXPECT_TRUE(QFileInfo(first.dataLockPath()).absolutePath().startsWith(folder));
    int calls = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++calls; });

    const QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment otherSession = base;
    otherSession.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path());
    QProcessEnvironment noSession = base;
    noSession.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    noSession.insert(QStringLiteral("TMPDIR"), temp.path());
    QProcessEnvironment sameSession = base;
    sameSession.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    const QString mounted = data.file(QStringLiteral("mounted"));
    const bool canMount = mountBind(folder, mounted);
    struct Case {
        const char* what;
        QProcessEnvironment env;
        QString path;
        bool called; // the first copy is asked to come forward
    };
    std::vector<Case> cases = {
        {"another runtime folder", otherSession, folder, false},
        {"no runtime folder", noSession, folder, false},
        {"a link to the folder", sameSession, link, true},
        {"the folder by a path with . and ..", sameSession, folder + QStringLiteral("/./data/.."), true},
    };
    if (canMount)
        cases.push_back({"a bind mount of the folder", otherSession, mounted, false});
    else
        std::fprintf(stderr, "bind mount not possible here: that row is skipped\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = calls;
        EXPECT_EQ(runCopyWith(c.env, c.path, QString()), QStringLiteral("second"));
        if (c.called)
            EXPECT_TRUE(waitFor([&] { return calls == before + 1; }));
    }
    // Another folder in the same session is another program.
    EXPECT_EQ(runCopyWith(sameSession, data.file(QStringLiteral("other")), QString()), QStringLiteral("first"));
    if (canMount)
        QProcess::execute(QStringLiteral("umount"), {mounted});
}

// A data folder that takes no lock file (a portable copy on a read-only
// disk) still starts, guarded by the session's lock alone, and says so.
TEST(SingleInstance, AReadOnlyDataFolderFallsBackToTheSessionLock)
{
    TempFolder source, runtime;
    // A portable copy with its data folder but no lock file in it.
    ASSERT_TRUE(QDir().mkpath(source.file(QStringLiteral("Velmora/data"))));
    const QString folder = source.file(QStringLiteral("ro"));
    if (!mountBind(source.file(QStringLiteral("Velmora")), folder, true)) {
        GTEST_SKIP() << "a read-only mount is not possible here";
    }
    {
        SingleInstance first(folder, runtime.path());
        EXPECT_TRUE(first.claim());
        EXPECT_TRUE(first.problem().contains(QStringLiteral("только в этом сеансе"))) << first.problem().toStdString();
        // The cause is the refused write, not the missing file it left.
        EXPECT_TRUE(first.problem().contains(QString::fromLocal8Bit(std::strerror(EROFS))))
            << first.problem().toStdString();
        EXPECT_FALSE(first.problem().contains(QString::fromLocal8Bit(std::strerror(ENOENT))))
            << first.problem().toStdString();
        EXPECT_FALSE(QFileInfo::exists(first.dataLockPath()));
        EXPECT_EQ(runOtherCopy(QStringLiteral("claim"), folder, runtime.path()), QStringLiteral("second"));
    }
    QProcess::execute(QStringLiteral("umount"), {folder});
}

TEST(SingleInstance, SecondStartBringsTheMainWindowOrItsOpenDialogToTheFront)
{
    TempFolder program, runtime;
    ASSERT_TRUE(QDir().mkpath(program.file(QStringLiteral("data"))));
    writeProfiles(datesFilePath(program.path()), {makeProfile(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0)});
    test::RecordingPrompter prompter;
    test::RecordingOpener opener;
    FixedClock clock(QDate(2024, 3, 15));
    auto windows = createProgramWindows(program.path(), prompter, opener, clock);
    showMainWindow(*windows);
    MainWindow* form = windows->mainWindow.get();
    SingleInstance instance(program.path(), runtime.path());
    ASSERT_TRUE(instance.claim());
    bringToFrontOnSecondStart(instance, form);

    form->showMinimized();
    ASSERT_TRUE(waitFor([&] { return form->isMinimized(); }));
    EXPECT_EQ(runOtherCopy(QStringLiteral("claim"), program.path(), runtime.path()), QStringLiteral("second"));
    EXPECT_TRUE(waitFor([&] { return !form->isMinimized() && form->isActiveWindow(); }));

    // With a dialog open, the dialog is what comes forward.
    bool dialogRestored = false;
    bool dialogActive = false;
    test::onNextModal([&](QWidget* modal) {
        EXPECT_NE(qobject_cast<AboutDialog*>(modal), nullptr);
        modal->showMinimized();
        waitFor([&] { return modal->isMinimized(); });
        EXPECT_EQ(runOtherCopy(QStringLiteral("claim"), program.path(), runtime.path()), QStringLiteral("second"));
        dialogRestored = waitFor([&] { return !modal->isMinimized(); });
        dialogActive = waitFor([&] { return modal->isActiveWindow(); });
        modal->close();
    });
    form->aboutAction->trigger();
    EXPECT_TRUE(dialogRestored);
    EXPECT_TRUE(dialogActive);
    form->skipSaveOnClose = true;
}

// A Wayland compositor raises a window only with the token it gave the
// program that asks: the second start hands its own on, and only a clean one.
TEST(SingleInstance, TheSecondStartsActivationTokenReachesTheFirst)
{
    const struct {
        const char* what;
        const char* variable;
        QByteArray value;
        QString received;
    } cases[] = {
        {"a compositor's token", "XDG_ACTIVATION_TOKEN", "wayland-token_1.2:3", QStringLiteral("wayland-token_1.2:3")},
        {"a startup notification id", "DESKTOP_STARTUP_ID", "host-123_TIME456", QStringLiteral("host-123_TIME456")},
        {"none", "XDG_ACTIVATION_TOKEN", QByteArray(), QString()},
        {"a token with an escape sequence", "XDG_ACTIVATION_TOKEN", "abc\x1b[31m", QString()},
        {"a token with a space", "XDG_ACTIVATION_TOKEN", "abc def", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnvironmentGuard noToken("XDG_ACTIVATION_TOKEN", QByteArray());
        EnvironmentGuard noStartupId("DESKTOP_STARTUP_ID", QByteArray());
        EnvironmentGuard token(c.variable, c.value);
        TempFolder data, runtime;
        SingleInstance first(data.path(), runtime.path());
        ASSERT_TRUE(first.claim());
        QStringList received;
        QObject::connect(&first, &SingleInstance::activationRequested,
                         [&](const QString& activationToken) { received << activationToken; });
        EXPECT_EQ(runOtherCopy(QStringLiteral("claim"), data.path(), runtime.path()), QStringLiteral("second"));
        QCoreApplication::processEvents();
        EXPECT_EQ(received, QStringList{c.received});
    }
}

// Connects to the server like a second start would, without sending.
int connectTo(const QString& serverName)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(serverName);
    std::memcpy(address.sun_path, path.constData(), std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True once the server has closed the connection (events run meanwhile).
bool closedByServer(int fd)
{
    for (int i = 0; i < 1000; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        pollfd poll {fd, POLLIN, 0};
        char byte;
        if (::poll(&poll, 1, 10) == 1 && ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0)
            return true;
    }
    return false;
}

// A client that sends slowly or sends garbage never holds up the window:
// a second start behind it is answered, and it is dropped (at its deadline,
// or at once for garbage) without an activation.
TEST(SingleInstance, ASlowOrGarbageClientIsDroppedAndNeverWaitedFor)
{
    TempFolder data, runtime;
    SingleInstance first(data.path(), runtime.path());
    ASSERT_TRUE(first.claim());
    QStringList received;
    QObject::connect(&first, &SingleInstance::activationRequested,
                     [&](const QString& token) { received << token; });

    const int slow = connectTo(first.serverName());
    ASSERT_GE(slow, 0);
    ASSERT_EQ(::send(slow, "act", 3, MSG_NOSIGNAL), 3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(SingleInstance::notifyRunning(first.serverName(), QStringLiteral("token-1")));
    for (int i = 0; i < 1000 && received.isEmpty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(received, QStringList{QStringLiteral("token-1")});
    EXPECT_TRUE(closedByServer(slow));
    ::close(slow);

    const int garbage = connectTo(first.serverName());
    ASSERT_GE(garbage, 0);
    ASSERT_EQ(::send(garbage, "GET / HTTP/1.0\r\n", 16, MSG_NOSIGNAL), 16);
    EXPECT_TRUE(closedByServer(garbage));
    ::close(garbage);
    EXPECT_EQ(received, QStringList{QStringLiteral("token-1")});
}

} // namespace
} // namespace velmora
