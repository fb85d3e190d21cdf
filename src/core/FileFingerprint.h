#pragma once
// What a data file on disk looked like when this run last read or wrote
// it, so a file replaced meanwhile by another program (a restored backup,
// a copied folder) is noticed before it is overwritten.
#include <QString>

namespace velmora {

// Read from the file's status alone, so taking one costs no reading of the
// file: a replaced file has another inode, and a file written in place gets
// a new change time, which no program can set back.
struct FileFingerprint {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0; // modification time, nanoseconds since the epoch
    qint64 changedNs = 0;  // status change time, likewise

    bool operator==(const FileFingerprint& other) const;
    bool operator!=(const FileFingerprint& other) const { return !(*this == other); }
};

// The file as it is now (through links).
FileFingerprint fingerprintOf(const QString& path);

// True when both paths lead to the same file: the same device and inode for
// files that exist, otherwise the same canonical folder and name, so a path
// typed through a linked folder is recognised.
bool sameFile(const QString& first, const QString& second);

} // namespace velmora
