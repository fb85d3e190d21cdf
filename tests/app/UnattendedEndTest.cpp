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

// The signals the process has a handler for, from its status file.
quint64 caughtSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

// Whether the program has its termination handlers in place.
bool handlesTermination(qint64 pid)
{
    const quint64 handled = (quint64(1) << (SIGTERM - 1)) | (quint64(1) << (SIGHUP - 1)) | (quint64(1) << (SIGINT - 1));
    return (caughtSignals(pid) & handled) == handled;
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
    result.ended = program.state() == QProcess::NotRunning || program.waitForFinished(milliseconds);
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
        bool repeated;
    } const cases[] = {
        {"SIGTERM, a start-up box of a wrong birth date", Box::BadBirthDate, SIGTERM, false},
        {"SIGHUP, a start-up box of a wrong birth date", Box::BadBirthDate, SIGHUP, false},
        {"SIGINT, the box of a failed save", Box::FailedSave, SIGINT, false},
        {"SIGTERM again and again, the box of a failed save", Box::FailedSave, SIGTERM, true},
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
        // In its box, with the handlers in place.
        ASSERT_TRUE(test::waitUntilWaitingForEvents(program, [&] { return handlesTermination(program.processId()); }))
            << program.readAllStandardError().toStdString();
        const pid_t pid = static_cast<pid_t>(program.processId());
        ::kill(pid, c.signal);
        // Repeated until the end, so that some land while the program tears down.
        for (int i = 0; c.repeated && i < 3000 && !program.waitForFinished(10); ++i)
            ::kill(pid, c.signal);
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
