#pragma once
// Whole-file reads and the one write path of every file that holds user data.
#include <QByteArray>
#include <QString>

#include <vector>

namespace velmora {

// Reads the whole file; throws IoError naming the file when it cannot (for a
// link to nothing, naming the missing target), when
// the path is a folder, a pipe, a device or anything else but a regular file
// (such files are never opened for reading, so a pipe cannot block), or when
// the file holds more than maxBytes (no limit when negative).
QByteArray readWholeFile(const QString& path, qint64 maxBytes = -1);

// Who writes or removes a file. Every writer but the data's owner writing
// its own file is refused the program's own files (ownFileRefusal),
// however the path is spelled; the owner says so explicitly.
enum class Writer { Anyone, DataOwner };

// Writes bytes to a new temporary file beside the target, checks every write
// and the size written, flushes it to the disk and renames it over the
// target, so any failure leaves the old file whole. Stale temporary files of
// the target left by a killed save are removed first. A symbolic link is
// written through; one that leads to nothing is refused and left as it is.
// Throws IoError naming the path and the system's reason, or why the file
// is not the writer's to write.
void writeFileAtomically(const QString& path, const QByteArray& bytes, Writer writer = Writer::Anyone);

// One byte of a file and its new value.
struct BytePatch {
    qint64 offset = 0;
    char value = 0;
};

// Changes single bytes of a file in place (refused as writeFileAtomically
// refuses), in the order
// given, and flushes them to the disk. A one-byte write is never torn, so
// a crash leaves each byte old or new: only for files where every such mix
// is a whole file. False, with nothing written, when the file is not one
// regular file with a single name (a hard link elsewhere would change
// too): the caller then replaces the file whole. Throws IoError when a
// write fails.
bool patchFileBytes(const QString& path, const std::vector<BytePatch>& patches, Writer writer);

// Removes one file (a link itself, never what it leads to; never a folder).
// Throws IoError when it is not the writer's to remove; returns 0 or the
// system's errno (ENOENT when nothing was there).
int removeFile(const QString& path, Writer writer = Writer::Anyone);

// Removes temporary files of writeFileAtomically in the folder that no
// running save owns (their process has ended, or they are old); with a
// target name, only those of that file.
void removeStaleTempFiles(const QString& folder, const QString& targetName = QString());

// Copies the data owner's file to "<path>.damaged" (or "<path>.damaged-2",
// -3 ... when that exists, so no earlier copy is overwritten); returns the
// copy's path. Throws IoError when the copy cannot be written.
QString keepDamagedCopy(const QString& path);

// Creates one folder level when it is missing; false when that fails, with
// the reason in whyNot when given.
bool ensureFolder(const QString& path, QString* whyNot = nullptr);

// True when anything is at path, a symbolic link to nothing included.
bool fileOrLinkExists(const QString& path);

// For a symbolic link (or a chain of them) that ends at nothing: the path
// that is missing; empty for anything else.
QString missingLinkTarget(const QString& path);

// The system's reason for a failed call, in the program's language for the
// failures a person can act on (a full disk, no permission); the system's
// own text for the rest (English when the program speaks English).
QString systemErrorText(int error);

// The system's own text for a failed call, as qt_error_string gives it,
// but in English when the program speaks English on a system that does not.
QString systemReason(int error);

// The longest file name, in bytes, the usual Linux file systems take.
inline constexpr int kMaxFileNameBytes = 255;

// The text cut at a whole character so that its file-name bytes fit.
QString cutToFileNameBytes(const QString& text, int maxBytes);

} // namespace velmora
