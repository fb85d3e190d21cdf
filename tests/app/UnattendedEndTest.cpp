// The real program ended by what nobody at the screen started: the
// countdown and termination signals, also with a box open and on a disk
// that is full.
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "export/Templates.h"
#include "ProgramRun.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>

namespace velmora {
namespace {

using test::TempFolder;


// Every file below `folder` with its bytes (but the empty lock a running
// copy holds).
QMap<QString, QByteArray> contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.fileName().endsWith(QLatin1String("/data/instance.lock")))
            continue;
        if (file.open(QIODevice::ReadOnly))
            files.insert(file.fileName(), file.readAll());
    }
    return files;
}

// A small real file system for the data, filled to the last block.
class FullDisk {
public:
    bool mount(const QString& folder, QString* why)
    {
        point_ = QFile::encodeName(folder);
        if (::mount("tmpfs", point_.constData(), "tmpfs", 0, "size=256k") != 0) {
            *why = QString::fromLocal8Bit(std::strerror(errno));
            point_.clear();
            return false;
        }
        return true;
    }
    void fill(const QString& filler) const
    {
        QFile file(filler);
        if (!file.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, 'f');
        while (file.write(block) == block.size() && file.flush()) {
        }
        const QByteArray byte(1, 'f');
        while (file.write(byte) == 1 && file.flush()) {
        }
    }
    ~FullDisk()
    {
        if (!point_.isEmpty())
            ::umount2(point_.constData(), MNT_DETACH);
    }

private:
    QByteArray point_;
};

// A data folder of one profile whose stored window size the close changes
// (so a close has something to write), in the view and delay given.
void writeDataFolder(const TempFolder& folder, const QString& birthDate, bool shortView, int exitDelay)
{
    ProfileRecord profile = makeProfile(QStringLiteral("Анна"), birthDate, 0);
    profile.Selected = 1;
    folder.write(QStringLiteral("data/dates.qdn"), profile.toBytes());
    SettingsRecord settings;
    settings.ShortView = shortView ? 1 : 0;
    settings.ExitDelay = exitDelay;
    settings.WindowWidth = 100000;
    folder.write(QStringLiteral("data/settings.qdn"), settings.toBytes());
    ensureTemplateFiles(folder.path());
}

QProcessEnvironment programEnvironment(const TempFolder& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.file(QStringLiteral("run")));
    // No notification service: the report goes to standard error alone.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QDir().mkpath(home.file(QStringLiteral("run")));
    QFile::setPermissions(home.file(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return env;
}

// CPU time the process has used, in clock ticks.
long long cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// Waits until the program sits in an event loop (a box, or its window):
// its CPU time stops growing for a second.
bool waitUntilIdle(QProcess& program)
{
    long long last = -2;
    int still = 0;
    for (int i = 0; i < 600 && program.state() == QProcess::Running; ++i) {
        QThread::msleep(100);
        const long long now = cpuTicks(program.processId());
        still = now == last ? still + 1 : 0;
        last = now;
        if (still >= 10)
            return true;
    }
    return false;
}

// Starts the real program on `data`, with a home of its own.
bool startProgram(QProcess& program, const TempFolder& home, const TempFolder& data)
{
    program.setProcessEnvironment(programEnvironment(home));
    program.start(test::programUnderTest(), {QStringLiteral("--data-dir"), data.path()});
    return program.waitForStarted(10000);
}

struct Ended {
    bool ended = false;
    bool normally = false;
    int exitCode = -1;
    QString err;
};

Ended waitForEnd(QProcess& program, int milliseconds)
{
    Ended result;
    result.ended = program.waitForFinished(milliseconds);
    if (!result.ended) {
        program.kill();
        program.waitForFinished();
    }
    result.normally = program.exitStatus() == QProcess::NormalExit;
    result.exitCode = program.exitCode();
    result.err = QString::fromLocal8Bit(program.readAllStandardError());
    return result;
}

TEST(UnattendedEnd, TheCountdownOnAFullDiskEndsWithTheFilesUnchanged)
{
    TempFolder home, data;
    FullDisk disk;
    QString why;
    if (!disk.mount(data.path(), &why))
        GTEST_SKIP() << "cannot mount a tmpfs here: " << why.toStdString();
    writeDataFolder(data, QStringLiteral("01.01.1990"), true, 2);
    disk.fill(data.file(QStringLiteral("filler")));
    const QMap<QString, QByteArray> before = contentsOf(data.path());

    QProcess program;
    ASSERT_TRUE(startProgram(program, home, data));
    const Ended end = waitForEnd(program, 60000);

    ASSERT_TRUE(end.ended) << "the countdown's close waited: " << end.err.toStdString();
    EXPECT_TRUE(end.normally) << end.err.toStdString();
    EXPECT_EQ(end.exitCode, 0) << end.err.toStdString();
    // The failed save is told where it is seen later; the profiles, which
    // did not change, are not written at all.
    EXPECT_TRUE(end.err.contains(QStringLiteral("settings.qdn"))) << end.err.toStdString();
    EXPECT_FALSE(end.err.contains(QStringLiteral("dates.qdn"))) << end.err.toStdString();
    EXPECT_TRUE(end.err.contains(QStringLiteral("Ошибка записи файла"))) << end.err.toStdString();
    EXPECT_EQ(contentsOf(data.path()), before);
}

TEST(UnattendedEnd, ATerminationSignalEndsTheProgramWhateverBoxIsOpen)
{
    enum class Box { BadBirthDate, FailedSave };
    struct Case {
        const char* what;
        Box box;
        int signal;
        int signalCount;
    } const cases[] = {
        {"SIGTERM, a start-up box of a wrong birth date", Box::BadBirthDate, SIGTERM, 1},
        {"SIGHUP, a start-up box of a wrong birth date", Box::BadBirthDate, SIGHUP, 1},
        {"SIGINT, the box of a failed save", Box::FailedSave, SIGINT, 1},
        {"two SIGTERMs, the box of a failed save", Box::FailedSave, SIGTERM, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder home, data;
        FullDisk disk;
        if (c.box == Box::FailedSave) {
            QString why;
            if (!disk.mount(data.path(), &why))
                GTEST_SKIP() << "cannot mount a tmpfs here: " << why.toStdString();
        }
        writeDataFolder(data, c.box == Box::BadBirthDate ? QStringLiteral("31.02.2000") : QStringLiteral("01.01.1990"),
                        false, 4);
        if (c.box == Box::FailedSave) {
            // Missing settings are written at start, which fails here.
            QFile::remove(data.file(QStringLiteral("data/settings.qdn")));
            disk.fill(data.file(QStringLiteral("filler")));
        }
        const QMap<QString, QByteArray> before = contentsOf(data.path());

        QProcess program;
        ASSERT_TRUE(startProgram(program, home, data));
        ASSERT_TRUE(waitUntilIdle(program)) << program.readAllStandardError().toStdString();
        for (int i = 0; i < c.signalCount; ++i) {
            ::kill(static_cast<pid_t>(program.processId()), c.signal);
            QThread::msleep(100);
        }
        const Ended end = waitForEnd(program, 30000);

        ASSERT_TRUE(end.ended) << "still running after the signal: " << end.err.toStdString();
        EXPECT_TRUE(end.normally) << end.err.toStdString();
        EXPECT_EQ(end.exitCode, 0) << end.err.toStdString();
        if (c.box == Box::FailedSave)
            EXPECT_EQ(contentsOf(data.path()), before);
    }
}

} // namespace
} // namespace velmora
