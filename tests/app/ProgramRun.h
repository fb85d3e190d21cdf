#pragma once
// The real program run as a child process, for the app tests.
#include "support/TempFolder.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

#ifndef VELMORA_PROGRAM
#error "VELMORA_PROGRAM names the program under test"
#endif

namespace velmora::test {

inline QString programUnderTest()
{
    return QStringLiteral(VELMORA_PROGRAM);
}

struct ProgramRun {
    int exitCode = -1; // -1: it did not end in time; -2: it crashed
    QString out;
    QString err;
};

// No display at all, and a home of its own so nothing of the real user's is read.
inline QProcessEnvironment bareEnvironment(const TempFolder& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.file(QStringLiteral("share")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral("config")));
    return env;
}

// Runs `program` to its end (a minute at most), optionally in another
// folder and with its standard output going to a file instead of a pipe.
inline ProgramRun runProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
                             const QString& workingDirectory = QString(), const QString& outputFile = QString())
{
    QProcess process;
    process.setProcessEnvironment(env);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile, QIODevice::Append);
    process.start(program, arguments);
    ProgramRun result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Whether the main thread of process `pid` is blocked waiting for events
// (poll or ppoll), as an idle event loop is: a box, a window.
inline bool waitsForEvents(qint64 pid)
{
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!syscall.open(QIODevice::ReadOnly))
        return false;
    const QByteArray number = syscall.readAll().split(' ').value(0).trimmed();
    return number == "7" || number == "271";
}

// Waits until the running `program` sits idle in an event loop and `ready`
// (if given) holds as well; false when it ended first or a minute passed.
inline bool waitUntilWaitingForEvents(QProcess& program, const std::function<bool()>& ready = {})
{
    for (int i = 0; i < 3000 && program.state() == QProcess::Running; ++i) {
        if ((!ready || ready()) && waitsForEvents(program.processId()))
            return true;
        program.waitForFinished(20); // returns at once when the program ends
    }
    return false;
}

} // namespace velmora::test
