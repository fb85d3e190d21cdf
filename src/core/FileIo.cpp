#include "core/FileIo.h"

#include "core/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velmora {

namespace {
// Test seam: the byte count after which atomic writes fail as on a full disk.
qint64 g_failAfterBytes = -1;
} // namespace

void setAtomicWriteFailureForTesting(qint64 failAfterBytes)
{
    g_failAfterBytes = failAfterBytes;
}

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(QStringLiteral("Не удаётся открыть файл %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError(QStringLiteral("Ошибка чтения файла %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return bytes;
}

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw IoError(QStringLiteral("Не удаётся записать файл %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    QByteArray toWrite = bytes;
    const bool injectFailure = g_failAfterBytes >= 0 && g_failAfterBytes < bytes.size();
    if (injectFailure)
        toWrite.truncate(g_failAfterBytes);
    if (file.write(toWrite) != toWrite.size() || injectFailure) {
        const QString reason = injectFailure ? QStringLiteral("No space left on device") : file.errorString();
        file.cancelWriting();
        throw IoError(QStringLiteral("Ошибка записи файла %1: %2").arg(QDir::toNativeSeparators(path), reason));
    }
    if (!file.commit())
        throw IoError(QStringLiteral("Ошибка записи файла %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

bool ensureFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    if (info.exists())
        return false;
    return QDir().mkdir(path);
}

} // namespace velmora
