#pragma once
// The real program run as a child process, for the app tests.
#include "support/TempFolder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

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

} // namespace velmora::test
