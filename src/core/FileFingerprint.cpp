#include "core/FileFingerprint.h"

#include <QCryptographicHash>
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

qint64 modifiedNs(const struct stat& status)
{
    return static_cast<qint64>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
}

QByteArray hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The canonical form of a path whose last part may not exist yet.
QString canonicalPath(const QString& path)
{
    const QFileInfo info(path);
    const QString whole = info.canonicalFilePath();
    if (!whole.isEmpty())
        return whole;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

} // namespace

bool FileFingerprint::operator==(const FileFingerprint& other) const
{
    return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs
           && contentHash == other.contentHash;
}

FileFingerprint fingerprintOf(const QString& path)
{
    FileFingerprint print;
    struct stat status {};
    if (!statFile(path, status))
        return print;
    print.exists = true;
    print.size = static_cast<qint64>(status.st_size);
    print.modifiedNs = modifiedNs(status);
    QFile file(path);
    if (S_ISREG(status.st_mode) && file.open(QIODevice::ReadOnly))
        print.contentHash = hashOf(file.readAll());
    return print;
}

bool sameFile(const QString& first, const QString& second)
{
    struct stat a {}, b {};
    if (statFile(first, a) && statFile(second, b))
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    return canonicalPath(first) == canonicalPath(second);
}

} // namespace velmora
