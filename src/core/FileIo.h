#pragma once
// Whole-file reads and the one write path of every file that holds user data.
#include <QByteArray>
#include <QString>

namespace velmora {

// Reads the whole file; throws IoError naming the file when it cannot, when
// the path is a folder, a pipe, a device or anything else but a regular file
// (such files are never opened for reading, so a pipe cannot block), or when
// the file holds more than maxBytes (no limit when negative).
QByteArray readWholeFile(const QString& path, qint64 maxBytes = -1);

// Writes bytes to a new temporary file beside the target, checks every write
// and the size written, flushes it to the disk and renames it over the
// target, so any failure leaves the old file whole. Stale temporary files of
// the target left by a killed save are removed first. Throws IoError naming
// the path and the system's reason.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

// Removes temporary files of writeFileAtomically in the folder that no
// running save owns (their process has ended, or they are old).
void removeStaleTempFiles(const QString& folder);

// True when the name is one of writeFileAtomically's temporary files.
bool isTempFileName(const QString& fileName);

// Copies the file to "<path>.damaged" (or "<path>.damaged-2", -3 ... when
// that exists, so no earlier copy is overwritten); returns the copy's path.
// Throws IoError when the copy cannot be written.
QString keepDamagedCopy(const QString& path);

// Creates one folder level when it is missing; false when that fails.
bool ensureFolder(const QString& path);

} // namespace velmora
