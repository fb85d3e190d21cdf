/*
 * Takes a snapshot of a file's status through stat alone (device, inode, size, modification and
 * change times) and tells whether two paths name one file. Nothing is opened or read; when stat
 * fails the default fingerprint, with exists false and size -1, is returned.
 */
#include "core/FileFingerprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace velmora {

namespace {

bool statFile(const QString& path, struct stat& status)
{
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

qint64 nanoseconds(const struct timespec& time)
{
    // Whole seconds scaled to nanoseconds plus the sub-second part, so two writes within one
    // second still differ where the file system keeps finer times.
    return static_cast<qint64>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

// The canonical form of a path whose last part may not exist yet.
QString canonicalPath(const QString& path)
{
    const QFileInfo info(path);
    const QString whole = info.canonicalFilePath();
    // canonicalFilePath is empty for a missing file; then the existing folder is resolved and the
    // name appended, so a path through a linked folder matches before the file exists.
    if (!whole.isEmpty())
        return whole;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

} // namespace

bool FileFingerprint::operator==(const FileFingerprint& other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
           && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

FileFingerprint fingerprintOf(const QString& path)
{
    FileFingerprint print;
    struct stat status {};
    if (!statFile(path, status))
        return print;
    print.exists = true;
    print.device = static_cast<quint64>(status.st_dev);
    print.inode = static_cast<quint64>(status.st_ino);
    print.size = static_cast<qint64>(status.st_size);
    print.modifiedNs = nanoseconds(status.st_mtim);
    print.changedNs = nanoseconds(status.st_ctim);
    return print;
}

bool sameFile(const QString& first, const QString& second)
{
    struct stat a {}, b {};
    if (statFile(first, a) && statFile(second, b))
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    // Used when either path cannot be stat'ed.
    return canonicalPath(first) == canonicalPath(second);
}

} // namespace velmora
