/*
 * Keeps, for dates.qdn and settings.qdn, a fingerprint of the file status and the bytes this run
 * last read or wrote. Every read and write refreshes these so that isOurs can compare them with
 * the disk before a write. changedByAnotherProgram reports a difference to the caller.
 * writeSettings skips writes that would change nothing. writeProfiles rewrites only the selection
 * bytes when it can and otherwise the whole file. Logos, reminders, the language choice and
 * backups are passed through to their store functions with programFolder.
 */
#include "core/UserData.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/OutputTarget.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace velmora {

UserData::UserData(const QString& programFolder)
    : programFolder(programFolder)
{
    // Nothing but this owner writes into its folder, whoever else asks.
    knowProgramFolder(programFolder);
}

QString UserData::datesFile() const
{
    return datesFilePath(programFolder);
}

QString UserData::settingsFile() const
{
    return settingsFilePath(programFolder);
}

namespace {

// The file's bytes, or nothing when it cannot be read.
QByteArray bytesOnDisk(const QString& path, qint64 maxBytes)
{
    // An unreadable file becomes an empty array, which stores or compares as the bytes on disk
    // rather than failing.
    try {
        return readWholeFile(path, maxBytes);
    } catch (const IoError&) {
        return QByteArray();
    }
}

constexpr qint64 kSettingsFileMaxBytes = 64 * 1024;

} // namespace

void UserData::readSettings()
{
    // Loaded first because loading may create the file with the defaults; the fingerprint and
    // bytes then describe what it left on disk. When it throws, neither is updated.
    loadSettings(programFolder, settings);
    settingsOnDisk_ = fingerprintOf(settingsFile());
    settingsBytes_ = bytesOnDisk(settingsFile(), kSettingsFileMaxBytes);
}

QString UserData::readProfiles()
{
    const DatesFileRead read = readDatesFile(datesFile());
    profiles = read.profiles;
    profilesOnDisk_ = fingerprintOf(datesFile());
    profilesBytes_ = read.bytes;
    profilesOnDiskList_ = read.profiles;
    profilesRead_ = read.kept;
    // All tracking is set before throwing, so profilesRead_ stays false and writesProfiles refuses
    // to overwrite the damaged file.
    if (!read.kept)
        throw IoError(read.damage);
    return read.damage;
}

bool UserData::writesProfiles() const
{
    // With nothing read, one in-memory profile and no file, this is true; with no profiles and no
    // file, it is false.
    return profilesRead_ || (!profiles.empty() && !fileOrLinkExists(datesFile()));
}

bool UserData::changedByAnotherProgram(DataFile which) const
{
    const QString path = which == DataFile::Profiles ? datesFile() : settingsFile();
    const FileFingerprint now = fingerprintOf(path);
    if (!now.exists || !QFileInfo(path).isFile())
        return false;
    return !isOurs(which);
}

bool UserData::isOurs(DataFile which) const
{
    const bool dates = which == DataFile::Profiles;
    const QString path = dates ? datesFile() : settingsFile();
    FileFingerprint& known = dates ? profilesOnDisk_ : settingsOnDisk_;
    const QByteArray& bytes = dates ? profilesBytes_ : settingsBytes_;
    const FileFingerprint now = fingerprintOf(path);
    // A missing file on either side is never ours, so a vanished or never-seen file always takes
    // the full path.
    if (!now.exists || !known.exists)
        return false;
    if (now == known)
        return true;
    // Touched, its mode or links changed, or the same bytes copied back:
    // still the file this run knows.
    if (now.size != bytes.size() || bytesOnDisk(path, bytes.size()) != bytes)
        return false;
    // The refreshed status lets the next check take the fast path; this is why the fingerprints
    // are mutable.
    known = now;
    return true;
}

void UserData::writeProfiles(int selectedIndex)
{
    markSelectedProfile(profiles, selectedIndex);
    const int count = static_cast<int>(profiles.size());
    // Any doubt about the file (never read, a different count, stored bytes not count times kSize,
    // or not ours) means a whole rewrite.
    if (!profilesRead_ || profiles.size() != profilesOnDiskList_.size()
        || profilesBytes_.size() != qsizetype(count) * ProfileRecord::kSize || !isOurs(DataFile::Profiles)) {
        writeWholeProfiles();
        return;
    }
    // Marks first, then the cleared ones: a crash between leaves two marks,
    // and the file stays whole either way.
    std::vector<BytePatch> marks, clears;
    for (int i = 0; i < count; ++i) {
        const ProfileRecord& now = profiles[static_cast<std::size_t>(i)];
        const ProfileRecord& before = profilesOnDiskList_[static_cast<std::size_t>(i)];
        if (now.LogoIndex != before.LogoIndex || now.Name != before.Name || now.BirthDate != before.BirthDate) {
            writeWholeProfiles();
            return;
        }
        // The flag is the last byte of each record; record 2 patches offset 2*kSize + kSize - 1 =
        // 3*kSize - 1.
        if (now.Selected != before.Selected)
            (now.Selected ? marks : clears).push_back({qint64(i) * ProfileRecord::kSize + ProfileRecord::kSize - 1,
                                                       static_cast<char>(now.Selected)});
    }
    // Nothing changed, so nothing is written and the fingerprint stays as it was.
    if (marks.empty() && clears.empty())
        return;
    marks.insert(marks.end(), clears.begin(), clears.end());
    bool patched = false;
    try {
        patched = patchFileBytes(datesFile(), marks, Writer::DataOwner);
    } catch (const IoError&) {
        // Some marks may be on disk: the file as it now is stays this run's,
        // so the next save finishes the change without asking about it.
        const QByteArray now = bytesOnDisk(datesFile(), profilesBytes_.size());
        // Only a read of the full known size replaces what is remembered; otherwise the old state
        // stays and the next save does a full check.
        if (now.size() == profilesBytes_.size()) {
            profilesBytes_ = now;
            profilesOnDiskList_ = profilesFromBytes(now);
            profilesOnDisk_ = fingerprintOf(datesFile());
        }
        throw;
    }
    if (!patched) {
        writeWholeProfiles();
        return;
    }
    // The remembered bytes and list take each patched flag; offset / kSize gives the record index,
    // so the next isOurs matches the disk.
    for (const BytePatch& patch : marks) {
        profilesBytes_[patch.offset] = patch.value;
        profilesOnDiskList_[static_cast<std::size_t>(patch.offset / ProfileRecord::kSize)].Selected =
            static_cast<std::uint8_t>(patch.value);
    }
    profilesOnDisk_ = fingerprintOf(datesFile());
}

void UserData::writeWholeProfiles()
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(profiles.size()) * ProfileRecord::kSize);
    for (const ProfileRecord& profile : profiles)
        bytes.append(profile.toBytes()); // encoding errors stop before anything is written
    // All bytes are built before this call, and the tracking fields are set only after it
    // succeeds.
    writeFileAtomically(datesFile(), bytes, Writer::DataOwner);
    profilesRead_ = true;
    profilesOnDisk_ = fingerprintOf(datesFile());
    profilesBytes_ = bytes;
    profilesOnDiskList_ = profiles;
}

void UserData::writeSettings()
{
    const QByteArray bytes = settings.toBytes();
    // Equal bytes alone are not enough: if another program replaced the file, the unchanged record
    // is still written back.
    if (bytes == settingsBytes_ && isOurs(DataFile::Settings))
        return;
    saveSettings(programFolder, settings);
    settingsOnDisk_ = fingerprintOf(settingsFile());
    settingsBytes_ = bytes;
}

// The tracking fields are untouched, so dates.qdn is still judged against what this run last knew
// of it.
QString UserData::writeProfilesBeside() const
{
    const QString beside = dataFolderPath(programFolder) + QStringLiteral("dates-")
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))
                           + QStringLiteral(".qdn");
    velmora::writeProfiles(beside, profiles, Writer::DataOwner);
    return beside;
}

void UserData::takeSettingsFromDisk()
{
    // Loaded into a fresh record so that a throw leaves the in-memory settings as they were.
    SettingsRecord read;
    loadSettings(programFolder, read);
    settingsOnDisk_ = fingerprintOf(settingsFile());
    settingsBytes_ = bytesOnDisk(settingsFile(), kSettingsFileMaxBytes);
    read.ShortView = settings.ShortView;
    read.WindowHeight = settings.WindowHeight;
    read.WindowWidth = settings.WindowWidth;
    read.WindowTop = settings.WindowTop;
    read.WindowLeft = settings.WindowLeft;
    settings = read;
}

void UserData::readLogos()
{
    loadLogos(programFolder, logos);
}

LogoImport UserData::importLogo(const QString& sourcePath)
{
    return velmora::importLogo(programFolder, logos, sourcePath);
}

void UserData::addFromBackup(const ProfileBackup& backup, const BackupMergePlan& plan, int currentIndex)
{
    profiles = applyBackupMerge(programFolder, profiles, currentIndex, logos, backup, plan);
}

bool UserData::removeDataFiles()
{
    // Everything the person set: profiles and settings (both must be there to
    // remove), then the reminder choices and memory and the language picked,
    // which a person may never have set.
    if (removeFile(datesFile(), Writer::DataOwner) != 0 || removeFile(settingsFile(), Writer::DataOwner) != 0)
        return false;
    bool removedAll = true;
    // Both are attempted even when the first fails, and a missing file counts as removed.
    for (const QString& path : {reminderFilePath(programFolder), languageChoiceFile(programFolder)}) {
        const int error = removeFile(path, Writer::DataOwner);
        removedAll = removedAll && (error == 0 || error == ENOENT);
    }
    return removedAll;
}

ReminderFile UserData::readReminders() const
{
    return loadReminderFile(programFolder);
}

void UserData::writeReminders(const ReminderFile& file, QDate today) const
{
    saveReminderFile(programFolder, file, today);
}

LanguageChoice UserData::languageChoice() const
{
    return readLanguageChoice(programFolder);
}

void UserData::setLanguageChoice(LanguageChoice choice)
{
    writeLanguageChoice(programFolder, choice);
}

} // namespace velmora
