#pragma once
// The person's data in the data folder: the profiles with the selected one,
// their logos, the settings and the reminder memory. Their one owner below
// the windows:
// it reads and writes the files through the checked write path, and it
// alone knows what each file held when this run last read or wrote it, so
// a file another program put there meanwhile is noticed before a write,
// and its own writes never look like another program's.
#include "core/FileFingerprint.h"
#include "core/Logos.h"
#include "core/ProgramLanguage.h"
#include "core/ProfileBackup.h"
#include "core/ProfileStore.h"
#include "core/ReminderFile.h"
#include "core/SettingsStore.h"

#include <QDate>
#include <QString>

namespace velmora {

enum class DataFile { Profiles, Settings };

class UserData {
public:
    explicit UserData(const QString& programFolder);

    QString programFolder;
    ProfileList profiles;
    SettingsRecord settings;
    LogoList logos;

    QString datesFile() const;
    QString settingsFile() const;

    // settings.qdn (written with the defaults when missing). Throws as
    // loadSettings does.
    void readSettings();
    // dates.qdn, when there is one. A file ending in a partial record is
    // copied aside first: the returned text says so (empty for a whole
    // file). When no copy can be made the file is never replaced this run
    // and IoError says why.
    QString readProfiles();

    // Whether a save writes dates.qdn at all: never over a file this run has
    // not read (what it holds would be lost); a first profile makes it.
    bool writesProfiles() const;
    // True when the file on disk holds other bytes than the ones this run
    // last read or wrote (another program replaced or rewrote it). Its
    // status is looked at first; only when that differs (touched, its mode
    // or links changed, copied back) are its bytes compared. A missing file
    // holds nothing to lose, and what is not a file fails on the write with
    // its reason.
    bool changedByAnotherProgram(DataFile which) const;

    // Writes the file as it is in memory, `selectedIndex` marked; after
    // that the file on disk is this run's again. Only what changed since
    // this run's last read or write is written: nothing when nothing did,
    // the marks alone (in place) when only the selection moved. Throws
    // IoError.
    void writeProfiles(int selectedIndex);
    void writeSettings();
    // The profiles in a new file beside dates.qdn (which stays as it is);
    // returns its path. Throws IoError.
    QString writeProfilesBeside() const;

    // The settings file's values, but the window's place and view, which
    // stay this run's.
    void takeSettingsFromDisk();

    // The pictures of logo/. Throws as loadLogos does.
    void readLogos();
    // A 24x24 picture file copied into logo/ and added to the logos, as
    // importLogo says.
    LogoImport importLogo(const QString& sourcePath);

    // A backup's profiles and logos added as `plan` says (see
    // planBackupMerge), `currentIndex` staying marked; nothing is written
    // to dates.qdn (the caller saves, asking about a changed file).
    void addFromBackup(const ProfileBackup& backup, const BackupMergePlan& plan, int currentIndex);

    // "Сбросить все": profiles, settings, reminders and the language choice
    // removed; false when one of them could not be.
    bool removeDataFiles();

    // The reminder memory (data/reminders.txt).
    ReminderFile readReminders() const;
    void writeReminders(const ReminderFile& file, QDate today) const;

    // The language picked in the program (data/language), used from the
    // next start. Throws IoError.
    LanguageChoice languageChoice() const;
    void setLanguageChoice(LanguageChoice choice);

private:
    // The file on disk is the one this run last read or wrote.
    bool isOurs(DataFile which) const;
    void writeWholeProfiles();

    bool profilesRead_ = false;      // dates.qdn was read or written this run
    // dates.qdn as this run last read or wrote it: its status, its bytes
    // and the profiles they hold (only its status changes without a read).
    mutable FileFingerprint profilesOnDisk_;
    QByteArray profilesBytes_;
    ProfileList profilesOnDiskList_;
    mutable FileFingerprint settingsOnDisk_;
    QByteArray settingsBytes_;
};

} // namespace velmora
