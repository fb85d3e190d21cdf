// The real windows in a child process, ended the ways a session ends.
#include "app/SessionEnd.h"
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "support/TempFolder.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSessionManager>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#ifndef VELMORA_SESSION_CHILD
#error "VELMORA_SESSION_CHILD names the child program"
#endif

namespace velmora {
namespace {

using test::TempFolder;

ProfileRecord record(const QString& name, const QString& birthDate, int selected)
{
    ProfileRecord profile = makeProfile(name, birthDate, 0);
    profile.Selected = static_cast<std::uint8_t>(selected);
    return profile;
}

TEST(SessionEnd, AProfileAddedInTheWindowSurvivesEveryWayTheProgramIsEnded)
{
    struct Case {
        const char* what;
        int signal;
        bool closesProperly; // the close ran: the program ended by itself and wrote its settings
    } const cases[] = {
        {"SIGTERM (log out, shutdown)", SIGTERM, true},
        {"SIGHUP (terminal closed)", SIGHUP, true},
        {"SIGINT (Ctrl+C)", SIGINT, true},
        {"SIGKILL (nothing runs)", SIGKILL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data;
        QByteArray bytes = record(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 1).toBytes();
        data.write(QStringLiteral("data/dates.qdn"), bytes);
        SettingsRecord settings;
        settings.WindowWidth = 100000; // brought onto the screen, so a close writes another width
        data.write(QStringLiteral("data/settings.qdn"), settings.toBytes());

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(VELMORA_SESSION_CHILD), {data.path(), QStringLiteral("Пётр")});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray out;
        while (!out.contains("ready") && child.waitForReadyRead(60000))
            out += child.readAllStandardOutput();
        ASSERT_TRUE(out.contains("ready")) << child.readAllStandardError().toStdString();

        ::kill(static_cast<pid_t>(child.processId()), c.signal);
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        EXPECT_EQ(child.exitStatus() == QProcess::NormalExit, c.closesProperly) << err.toStdString();
        if (c.closesProperly) {
            EXPECT_EQ(child.exitCode(), 0) << err.toStdString();
        }

        const ProfileList saved = loadProfiles(data.file(QStringLiteral("data/dates.qdn")));
        ASSERT_EQ(saved.size(), 2u) << err.toStdString();
        EXPECT_EQ(saved[1].Name, QStringLiteral("Пётр"));
        EXPECT_EQ(saved[1].Selected, 1);
        // The close wrote the window's place: the offscreen window stands at
        // the stored bounds, brought onto its screen.
        const SettingsRecord after = SettingsRecord::fromBytes(data.read(QStringLiteral("data/settings.qdn")));
        EXPECT_EQ(after == settings, !c.closesProperly);
    }
}

// A question a person opened from the running window (whether to delete a
// profile) is answered "no" by a signal, and the program ends.
TEST(SessionEnd, ASignalCancelsAQuestionOpenInTheRunningWindow)
{
    TempFolder data;
    const QByteArray profiles = record(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 1).toBytes()
                                + record(QStringLiteral("Борис"), QStringLiteral("05.06.1985"), 0).toBytes();
    data.write(QStringLiteral("data/dates.qdn"), profiles);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(VELMORA_SESSION_CHILD), {data.path(), QStringLiteral("--ask-to-delete")});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray out;
    while (!out.contains("ready") && child.waitForReadyRead(60000))
        out += child.readAllStandardOutput();
    ASSERT_TRUE(out.contains("ready")) << child.readAllStandardError().toStdString();

    ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    // The box is open and the program idle: its end takes moments, so a
    // box left open fails here rather than at the test's time limit.
    const bool ended = child.waitForFinished(30000);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    ASSERT_TRUE(ended) << "the question stayed open after SIGTERM: " << err.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(loadProfiles(data.file(QStringLiteral("data/dates.qdn"))).size(), 2u) << err.toStdString();
}

// A session manager's "save yourself" closes the program as a signal does.
TEST(SessionEnd, TheSessionManagersSaveRequestClosesTheProgram)
{
    auto* manager = qGuiApp->findChild<QSessionManager*>();
    if (!manager)
        GTEST_SKIP() << "Qt was built without session management";
    int closes = 0;
    SessionEnd end([&closes] { ++closes; });
    emit qGuiApp->commitDataRequest(*manager);
    EXPECT_EQ(closes, 1);
}

// A termination signal ends the program even when its window's thread is
// stuck in a read that never returns (a special file in a file dialog):
// what the event loop cannot take in time ends it as without a handler.
TEST(SessionEnd, ASignalEndsTheProgramWhileItsWindowThreadIsBlocked)
{
    int never[2], ready[2];
    ASSERT_EQ(::pipe(never), 0);
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int closes = 0;
        SessionEnd end([&closes] { ++closes; });
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "r", 1);
        char byte;
        // Blocked for good: nothing is ever written, the read is restarted.
        while (::read(never[0], &byte, 1) != 0) {
        }
        ::_exit(closes == 0 ? 3 : 4);
    }
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1); // the child's handler is in place
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    int status = 0;
    pid_t ended = 0;
    // Its end is waited for; a child still there after a minute is a failure.
    for (int i = 0; i < 1200 && ended == 0; ++i) {
        ended = ::waitpid(child, &status, WNOHANG);
        if (ended == 0)
            ::usleep(50 * 1000);
    }
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    for (const int fd : {never[0], never[1], ready[0], ready[1]})
        ::close(fd);
    ASSERT_EQ(ended, child) << "the blocked program did not end";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
}

} // namespace
} // namespace velmora
