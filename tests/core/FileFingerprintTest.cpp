// Noticing a data file that another program replaced or rewrote.
#include "core/FileFingerprint.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace velmora::test {
namespace {

// Opens the file read-write because setFileTime works on an open file. An ASSERT failure here ends
// only this helper, not the calling test.
void setModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// Each change keeps the file's size and modification time, so only a read may leave the
// fingerprint equal; anything else that differs must show.
TEST(FileFingerprint, AnyOtherWriteIsNoticedEvenWithTheSameSizeAndTime)
{
    const QByteArray bytes("0123456789");
    struct Case {
        const char* what;
        std::function<void(const TempFolder&, const QString&)> change;
        bool noticed;
    } const cases[] = {
        {"read only", [](const TempFolder&, const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             file.readAll();
         }, false},
        {"other bytes of the same size written in place, the time set back", [&](const TempFolder&, const QString& path) {
             const QDateTime before = QFileInfo(path).lastModified();
             QFile file(path);
             // ReadWrite without Truncate overwrites the ten bytes in place, so the size stays 10.
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.write(QByteArray("9876543210"));
             file.close();
             setModified(path, before);
         }, true},
        {"replaced by a file of the same size and time", [&](const TempFolder& folder, const QString& path) {
             const QDateTime before = QFileInfo(path).lastModified();
             folder.write(QStringLiteral("other"), QByteArray("abcdefghij"));
             setModified(folder.file(QStringLiteral("other")), before);
             // The old file must go first so the rename lands a different file with the same size
             // and time at the same path.
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::rename(folder.file(QStringLiteral("other")), path));
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case, so one case's change cannot reach the next.
        TempFolder folder;
        folder.write(QStringLiteral("dates.qdn"), bytes);
        const QString path = folder.file(QStringLiteral("dates.qdn"));
        const FileFingerprint known = fingerprintOf(path);
        // Past the clock's tick, so a write gets a change time of its own.
        QThread::msleep(20);
        c.change(folder, path);
        EXPECT_EQ(fingerprintOf(path) != known, c.noticed);
    }
}

} // namespace
} // namespace velmora::test
