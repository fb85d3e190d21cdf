#pragma once
// What a data file on disk looked like when this run last read or wrote
// it, so a file replaced meanwhile by another program (a restored backup,
// a copied folder) is noticed before it is overwritten.
#include <QByteArray>
#include <QString>

namespace velmora {

struct FileFingerprint {
    bool exists = false;
    qint64 size = -1;
    qint64 modifiedNs = 0;  // modification time, nanoseconds since the epoch
    QByteArray contentHash; // of the whole file

    bool operator==(const FileFingerprint& other) const;
    bool operator!=(const FileFingerprint& other) const { return !(*this == other); }
};

// The file as it is now (through links). A file that cannot be read counts
// as existing with an empty hash, so it never matches a file that was read.
FileFingerprint fingerprintOf(const QString& path);

// True when both paths lead to the same file: the same device and inode for
// files that exist, otherwise the same canonical folder and name, so a path
// typed through a linked folder is recognised.
bool sameFile(const QString& first, const QString& second);

} // namespace velmora
