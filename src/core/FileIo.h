#pragma once
// Whole-file reads and atomic replacement of files that hold user data.
#include <QByteArray>
#include <QString>

namespace velmora {

// Reads the whole file; throws IoError when it cannot.
QByteArray readWholeFile(const QString& path);

// Writes bytes to a temporary file beside the target and renames it over
// the target, so a failure in the middle leaves the old file whole.
// Throws IoError naming the path.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

// Creates one folder level when it is missing; false when that fails.
bool ensureFolder(const QString& path);

} // namespace velmora

namespace velmora {
// Tests only: atomic writes fail after this many bytes (-1 turns it off).
void setAtomicWriteFailureForTesting(qint64 failAfterBytes);
} // namespace velmora
