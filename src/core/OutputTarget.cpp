#include "core/OutputTarget.h"

#include "core/LogoPaths.h"
#include "core/ProgramParts.h"
#include "core/Prompter.h"
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool statOf(const QString& path, struct stat& st)
{
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

bool sameNode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The path with links and ".." resolved as far as it exists; the missing
// rest is appended as it was written. ".." is never taken away by text
// alone: after a linked folder it leads somewhere else.
QString resolvedPath(const QString& path)
{
    QByteArray rest;
    QByteArray head = QFile::encodeName(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path);
    while (!head.isEmpty()) {
        char resolved[PATH_MAX];
        if (::realpath(head.constData(), resolved))
            return QDir::cleanPath(QFile::decodeName(resolved) + QFile::decodeName(rest));
        const qsizetype slash = head.lastIndexOf('/');
        if (slash < 0)
            break;
        rest.prepend(head.mid(slash));
        head.truncate(slash);
    }
    return QDir::cleanPath(QFile::decodeName(rest.isEmpty() ? QByteArray("/") : rest));
}

// A folder the program keeps to itself: nothing is written into it.
struct OwnFolder {
    QString path; // resolved
    struct stat node {};
    bool exists = false;
};

OwnFolder ownFolder(const QString& path)
{
    OwnFolder folder;
    folder.path = resolvedPath(path);
    folder.exists = statOf(path, folder.node);
    return folder;
}

bool within(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The running program file and its windows part.
QList<QString> programFiles()
{
    return {QFile::decodeName(QByteArray("/proc/self/exe")),
            QFile::decodeName(QByteArray::fromStdString(programPartPath(kWindowsPartFile)))};
}

} // namespace

QString outputTargetRefusal(const QString& programFolder, const QString& path)
{
    const QString target = resolvedPath(path);
    const QString own = QCoreApplication::translate("velmora::OutputTarget", "это файл данных программы или место для него (папка %1); "
                                                                     "туда ничего не записывается");
    for (const QString& folderPath : {dataFolderPath(programFolder), logoFolderPath(programFolder)}) {
        const OwnFolder folder = ownFolder(folderPath);
        if (within(target, folder.path))
            return own.arg(native(folder.path));
        if (!folder.exists)
            continue;
        // A bind mount or another path to the same folder: the same node
        // at some level above the file.
        for (QString above = target; !above.isEmpty() && above != QStringLiteral("/");
             above = QFileInfo(above).path()) {
            struct stat node {};
            if (statOf(above, node) && sameNode(node, folder.node))
                return own.arg(native(folder.path));
        }
    }

    struct stat file {};
    if (!statOf(target, file))
        return QString(); // a new file; a missing folder is told by the write itself
    if (S_ISDIR(file.st_mode))
        return QCoreApplication::translate("velmora::OutputTarget", "на этом месте находится папка");
    if (!S_ISREG(file.st_mode))
        return QCoreApplication::translate("velmora::OutputTarget", "это не обычный файл, а канал, устройство или сокет; "
                                                                   "файл туда не записывается");

    const QList<QString> program = programFiles();
    for (int i = 0; i < program.size(); ++i) {
        struct stat node {};
        if (statOf(program[i], node) && sameNode(node, file))
            return (i == 0 ? QCoreApplication::translate("velmora::OutputTarget", "это файл самой программы (%1)")
                           : QCoreApplication::translate("velmora::OutputTarget", "это часть программы (%1)"))
                .arg(native(resolvedPath(program[i])));
    }
    if (file.st_nlink > 1) {
        // A hard link made elsewhere to one of the program's files.
        for (const QString& folderPath : {dataFolderPath(programFolder), logoFolderPath(programFolder)}) {
            const QDir folder(folderPath);
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                struct stat node {};
                if (statOf(folder.filePath(name), node) && sameNode(node, file))
                    return QCoreApplication::translate("velmora::OutputTarget", "это тот же файл, что файл данных программы %1 "
                                                                       "(жёсткая ссылка); туда ничего не записывается")
                        .arg(native(folder.filePath(name)));
            }
        }
    }
    const bool noWriteBits = (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (noWriteBits || ::access(QFile::encodeName(target).constData(), W_OK) != 0)
        return QCoreApplication::translate("velmora::OutputTarget", "файл защищён от записи, он не заменён");
    return QString();
}

bool mayWriteOutput(const QString& programFolder, const QString& path, Prompter& prompter)
{
    const QString why = outputTargetRefusal(programFolder, path);
    if (why.isEmpty())
        return true;
    prompter.error(QCoreApplication::translate("velmora::OutputTarget", "Файл %1 не записан: %2.").arg(native(path), why));
    return false;
}

} // namespace velmora
