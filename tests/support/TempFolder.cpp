/*
 * File helpers over a QTemporaryDir, taking paths relative to the folder, which QTemporaryDir
 * removes with the object by default. ReadOnlyGuard clears the owner's write bit and on
 * destruction sets only owner read, write and execute, so group and other permissions end up
 * cleared.
 */
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <unistd.h>

namespace velmora::test {

TempFolder::TempFolder()
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

void TempFolder::write(const QString& relative, const QByteArray& bytes) const
{
    const QString path = file(relative);
    // Parent folders are created first, so "a/b/c.txt" can be written into an empty folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write throws, just like a failed open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

QByteArray TempFolder::read(const QString& relative) const
{
    QFile f(file(relative));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool TempFolder::exists(const QString& relative) const
{
    return QFileInfo::exists(file(relative));
}

ReadOnlyGuard::ReadOnlyGuard(const QString& folder)
    : folder_(folder)
{
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
}

ReadOnlyGuard::~ReadOnlyGuard()
{
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool ReadOnlyGuard::canWriteProtect()
{
    // Root ignores permission bits, so a read-only folder would not block it.
    return geteuid() != 0;
}

} // namespace velmora::test
