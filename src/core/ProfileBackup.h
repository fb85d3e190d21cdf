#pragma once
// A backup of every profile with its logo picture in one file, to move the
// profiles to another computer or keep them safe.
//
// The file is UTF-8 text, lines ended by LF, fields separated by one tab:
//
//   VELMORA-PROFILES<TAB>1
//   profile<TAB><selected 0|1><TAB><logo number><TAB><birth date><TAB><name>
//   ...                                 (one line per profile, in list order)
//   logo<TAB><number><TAB><the logo's BMP file, base64>
//   ...                                 (ascending numbers, from 1)
//   sha256<TAB><SHA-256 of every byte before this line, 64 lowercase hex digits>
//
// Logo number 0 is the built-in picture and has no line. In the birth date
// and the name, "%" and the control characters are written as %XX (two
// upper-case hex digits of the byte). Nothing may follow the sha256 line.
#include "core/Errors.h"
#include "core/Logos.h"
#include "core/ProfileStore.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

namespace velmora {

inline constexpr int kProfileBackupVersion = 1;

// What a backup may hold: far above any real list (a few dozen profiles,
// a 24x24 bitmap of a few kilobytes), low enough that reading one and
// showing what it would add stays quick. Logos are bounded by their
// numbers (1 .. LogoList::kMaxCount - 1).
inline constexpr int kMaxBackupProfiles = kMaxProfiles;
inline constexpr qint64 kMaxBackupLogoBytes = 16 * 1024;
inline constexpr qint64 kMaxBackupBytes = 16 * 1024 * 1024;

// A file that is no backup, a damaged one, or one this version cannot read;
// text() is the reason, in Russian.
class ProfileBackupError : public VelmoraError {
public:
    using VelmoraError::VelmoraError;
};

struct BackupProfile {
    QString name;
    QString birthDate;
    int logo = 0; // 0: the built-in picture; else a number of `logos`
    bool selected = false;
};

struct ProfileBackup {
    std::vector<BackupProfile> profiles;
    std::map<int, QByteArray> logos; // number -> BMP file bytes as stored

    bool operator==(const ProfileBackup& other) const;
};

// The backup of a program folder's profiles: every profile, the one at
// currentIndex marked, and every logo file the logo list holds, numbered by
// its image index. A profile whose logo index names no loaded picture gets
// the built-in one.
ProfileBackup makeProfileBackup(const QString& programFolder, const ProfileList& profiles, int currentIndex);

QByteArray profileBackupBytes(const ProfileBackup& backup);

// Throws ProfileBackupError for anything but a whole, intact backup of a
// known version within the limits above, whose pictures are whole 24x24
// bitmaps and whose names and birth dates the profile editor would take;
// the reason names the profile and the field.
ProfileBackup parseProfileBackup(const QByteArray& bytes);

// Reads the file (IoError when it cannot be read) and parses it.
ProfileBackup readProfileBackup(const QString& path);

// Writes the file through the one checked write path; a backup beyond the
// limits above is refused (ProfileBackupError) rather than written unreadable.
void writeProfileBackup(const QString& path, const ProfileBackup& backup);

// What loading a backup into a list would do. Profiles equal in name and
// birth date to one already there (or to one added before them) are skipped.
// A list without profiles is restored whole: every logo of the backup is
// imported, in number order, and the backup's mark is kept.
struct BackupMergePlan {
    std::vector<int> added;   // indexes into backup.profiles
    std::vector<int> skipped; // indexes into backup.profiles
    std::vector<int> logos;   // backup logo numbers to import, ascending
    bool restore = false;
    QString refusal;          // why it cannot be done; empty when it can
};

BackupMergePlan planBackupMerge(const ProfileList& profiles, const LogoList& logos, const ProfileBackup& backup);

// Imports the plan's logos into logo/ and returns the list with the added
// profiles appended. The current profile stays marked; a restore keeps the
// backup's mark. Throws IoError when a logo cannot be written.
ProfileList applyBackupMerge(const QString& programFolder, const ProfileList& profiles, int currentIndex,
                             LogoList& logos, const ProfileBackup& backup, const BackupMergePlan& plan);

} // namespace velmora
