// The real program started as a child process.
#include "app/SingleInstance.h"
#include "core/ProfileStore.h"
#include "ProgramRun.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::TempFolder;

const QString kProgram = test::programUnderTest();
const QString kWindowsPart = QStringLiteral(VELMORA_WINDOWS_PART);

// Every file below `folder` with its size and time: what "nothing was
// written" is checked against.
QStringList snapshot(const QString& folder)
{
    QStringList lines;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        lines << QStringLiteral("%1 %2 %3")
                     .arg(info.filePath())
                     .arg(info.isDir() ? -1 : info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
    }
    lines.sort();
    return lines;
}

using Finished = test::ProgramRun;
using test::bareEnvironment;

Finished run(const QStringList& arguments, const QProcessEnvironment& env)
{
    return test::runProgram(kProgram, arguments, env);
}

// Each option the program answers from the command line must end with the expected code and
// message even without a display, and no case may create anything in the temporary home or change
// the program's own folder.
TEST(Program, AnswersWithoutADisplayAndWithoutTouchingData)
{
    // This home must stay empty throughout: bareEnvironment points HOME and the XDG data and
    // config folders into it, so any file the program made for the user would land here.
    TempFolder home;
    const QString programFolder = QFileInfo(kProgram).absolutePath();
    // Taken before the runs and compared whole at the end, so a file written beside the program is
    // caught as well.
    const QStringList programFolderBefore = snapshot(programFolder);
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* said; // in the output, or in the error line when the exit code is not 0
    };
    // Exit code 0 is expected for help and version, 2 for bad command-line input, and 1 for a
    // start that needs a window. "stick" is a data folder that never exists, and the start must
    // still fail on the display without making it, since home must end up empty.
    const std::vector<Case> cases = {
        {{QStringLiteral("--help")}, 0, "--data-dir <DIR>"},
        {{QStringLiteral("--version")}, 0, "Velmora 5.5"},
        {{QStringLiteral("--table"), QStringLiteral("abc")}, 2, "abc"},
        {{QStringLiteral("--no-such-option")}, 2, "no-such-option"},
        {{}, 1, "DISPLAY"},
        {{QStringLiteral("--data-dir"), home.file(QStringLiteral("stick"))}, 1, "DISPLAY"},
    };
    for (const Case& c : cases) {
        const Finished result = run(c.arguments, bareEnvironment(home));
        // The joined arguments label a failing case. The empty-argument case gets an empty label.
        const QString what = c.arguments.join(QLatin1Char(' '));
        EXPECT_EQ(result.exitCode, c.exitCode) << what.toStdString() << "\n" << result.err.toStdString();
        if (c.exitCode == 0) {
            EXPECT_TRUE(result.out.contains(QString::fromUtf8(c.said))) << what.toStdString();
            // A successful answer must print nothing at all on standard error.
            EXPECT_TRUE(result.err.isEmpty()) << what.toStdString() << ": " << result.err.toStdString();
        } else {
            EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.said))) << what.toStdString();
            // A failure must be reported in exactly one line: after trimming, the error text may
            // hold no newline.
            EXPECT_EQ(result.err.trimmed().count(QLatin1Char('\n')), 0) << result.err.toStdString();
        }
    }
    // On failure, the listing of whatever appeared in home is printed.
    EXPECT_TRUE(QDir(home.path()).isEmpty()) << snapshot(home.path()).join('\n').toStdString();
    EXPECT_EQ(snapshot(programFolder), programFolderBefore);
}

// A second start on a data folder already held by a running copy must end with code 0, leave the
// data folder as it was, and leave the first copy running.
TEST(Program, SecondStartOnTheSameDataEndsWithoutWriting)
{
    TempFolder home, data;
    // The runtime folder is made owner-only and handed to the program as XDG_RUNTIME_DIR, the
    // folder SingleInstance is given below to place its lock.
    QDir().mkpath(home.file(QStringLiteral("run")));
    QFile::setPermissions(home.file(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                | QFileDevice::ExeOwner);
    QProcessEnvironment env = bareEnvironment(home);
    // The offscreen platform lets both copies get past the display check without any display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.file(QStringLiteral("run")));
    const QStringList arguments{QStringLiteral("--data-dir"), data.path()};

    // The first copy waits in its first-profile editor, its start-up files
    // written.
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(kProgram, arguments);
    ASSERT_TRUE(first.waitForStarted(10000));
    // This is built from the same two folders the program receives, so its lockFilePath is the
    // path the running copy creates.
    const QString lock = SingleInstance(data.path(), home.file(QStringLiteral("run"))).lockFilePath();
    // Ready only when the lock exists and the first copy sits idle in its event loop, so its
    // start-up writes are over before the snapshot.
    ASSERT_TRUE(test::waitUntilWaitingForEvents(first, [&] { return QFileInfo::exists(lock); }))
        << first.readAllStandardError().toStdString();
    // Taken only after the first copy has settled, so any later change in the data folder is the
    // second start's doing.
    const QStringList before = snapshot(data.path());

    const Finished second = run(arguments, env);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(snapshot(data.path()), before);
    // The second start must not have ended the first copy.
    EXPECT_EQ(first.state(), QProcess::Running);

    // The first copy waits in an editor with no one to answer it, so it is killed.
    first.kill();
    first.waitForFinished();
}

// Two real starts on one data folder under Xvfb: the first copy's window
// lies under another program's window; the second start ends and the first
// window is above it again, as the X server's stacking order shows.
TEST(Program, SecondStartBringsTheFirstWindowToTheFront)
{
    // An empty path means the tool is not on PATH, and the assertion below stops the test.
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    ASSERT_FALSE(xvfbRun.isEmpty() || xdotool.isEmpty() || xwininfo.isEmpty())
        << "bash scripts/setup.sh installs xvfb, x11-utils and xdotool";
    TempFolder home, data, other;
    // Both data folders get one profile and a reminders file with reminders off, so neither copy
    // starts without a profile.
    for (const TempFolder* folder : {&data, &other}) {
        folder->write(QStringLiteral("data/dates.qdn"), makeProfile(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0).toBytes());
        folder->write(QStringLiteral("data/reminders.txt"), "VELMORA-REMINDERS\t1\nenabled\t0\n");
    }
    QDir().mkpath(home.file(QStringLiteral("run")));
    QFile::setPermissions(home.file(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                | QFileDevice::ExeOwner);
    QProcessEnvironment env = bareEnvironment(home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.file(QStringLiteral("run")));
    // The copies get no session bus from the test's own session.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    // Each wait below is a limit against a hang, not a measure.
    const QString script = QStringLiteral(R"SH(
set -u
"$1" --data-dir "$2" 2>/dev/null &
first=$!
"$1" --data-dir "$3" 2>/dev/null &
other=$!
firstWindow=$(timeout 120 xdotool search --sync --onlyvisible --pid $first | head -1)
otherWindow=$(timeout 120 xdotool search --sync --onlyvisible --pid $other | head -1)
# Which of the two windows the server lists first among the root's children.
order() {
  a=$(xwininfo -root -children | grep -n "$(printf '0x%x' $firstWindow) " | cut -d: -f1)
  b=$(xwininfo -root -children | grep -n "$(printf '0x%x' $otherWindow) " | cut -d: -f1)
  [ "$a" -lt "$b" ] && echo "first listed first" || echo "other listed first"
}
xdotool windowraise $firstWindow
firstAbove=$(order)
xdotool windowraise $otherWindow
otherAbove=$(order)
[ "$firstAbove" != "$otherAbove" ] && echo "the stacking order is seen"
"$1" --data-dir "$2" 2>/dev/null
echo "second start: $?"
for i in $(seq 300); do [ "$(order)" = "$firstAbove" ] && break; sleep 0.1; done
[ "$(order)" = "$firstAbove" ] && echo "first is above"
kill -0 $first && echo "first still runs"
kill -KILL $first $other
)SH");
    // xvfb-run -a picks a free display. bash receives "bash" as $0, then the program and both data
    // folders as $1, $2 and $3.
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(xvfbRun, {QStringLiteral("-a"), QStringLiteral("bash"), QStringLiteral("-c"), script,
                            QStringLiteral("bash"), kProgram, data.path(), other.path()});
    // Ten minutes bounds the whole script, above the script's own waits.
    ASSERT_TRUE(process.waitForFinished(600000));
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Both streams go into the failure message, since the program's own error output is discarded
    // inside the script.
    const std::string shown = (out + QString::fromLocal8Bit(process.readAllStandardError())).toStdString();
    // Raising each window in turn must change which one xwininfo lists first. Without that, the
    // final order check would prove nothing.
    EXPECT_TRUE(out.contains(QStringLiteral("the stacking order is seen"))) << shown;
    // The second start on the first data folder must end with code 0.
    EXPECT_TRUE(out.contains(QStringLiteral("second start: 0"))) << shown;
    // After the second start, the order must return to the one seen when the first window was
    // raised, polled every 0.1 s for at most 300 tries.
    EXPECT_TRUE(out.contains(QStringLiteral("first is above"))) << shown;
    // kill -0 succeeded in the script, so the first copy survived the second start.
    EXPECT_TRUE(out.contains(QStringLiteral("first still runs"))) << shown;
}

// An installed program keeps its data in the per-user folder, which does
// not exist before the first start: without it nothing could be saved.
TEST(Program, InstalledFirstStartCreatesTheUserDataFolder)
{
    // The prefix is laid out as an install tree: bin holds the copied program and share/velmora a
    // help page.
    TempFolder prefix, home;
    prefix.write(QStringLiteral("share/velmora/help.html"), "<html></html>");
    QDir().mkpath(prefix.file(QStringLiteral("bin")));
    const QString installed = prefix.file(QStringLiteral("bin/velmora"));
    ASSERT_TRUE(QFile::copy(kProgram, installed));
    // The windows part lies where it lies beside the built program.
    const QString part = QDir(prefix.file(QStringLiteral("bin")))
                             .filePath(QDir(QFileInfo(kProgram).absolutePath()).relativeFilePath(kWindowsPart));
    QDir().mkpath(QFileInfo(part).absolutePath());
    ASSERT_TRUE(QFile::copy(kWindowsPart, part));
    QDir().mkpath(home.file(QStringLiteral("run")));
    QFile::setPermissions(home.file(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                | QFileDevice::ExeOwner);
    QProcessEnvironment env = bareEnvironment(home);
    // Without XDG_DATA_HOME, the per-user data folder falls back to HOME/.local/share, which is
    // where the settings file is looked for.
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.file(QStringLiteral("run")));
    // The presence of this file shows the per-user data folder was made and written to.
    const QString settings = home.file(QStringLiteral(".local/share/Velmora/data/settings.qdn"));

    // The program then waits in its first-profile editor.
    QProcess program;
    program.setProcessEnvironment(env);
    // Started with no arguments, so the program must choose its data folder by itself.
    program.start(installed, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // With no ready check, being idle in the event loop is taken as the end of start-up.
    const bool running = test::waitUntilWaitingForEvents(program);
    // The program is killed before the checks, so the files are inspected with it gone. The result
    // of the wait is only read afterwards.
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(running) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(settings)) << snapshot(home.path()).join('\n').toStdString();
    // No data folder may appear beside the installed program.
    EXPECT_FALSE(QFileInfo::exists(prefix.file(QStringLiteral("bin/data"))));
}

} // namespace
} // namespace velmora
