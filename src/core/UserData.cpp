#include "core/UserData.h"

#include "core/Errors.h"
#include "core/FileIo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmora {

UserData::UserData(const QString& programFolder)
    : programFolder(programFolder)
{
}

QString UserData::datesFile() const
{
    return datesFilePath(programFolder);
}

QString UserData::settingsFile() const
{
    return settingsFilePath(programFolder);
}

void UserData::readSettings()
{
    loadSettings(programFolder, settings);
    settingsOnDisk_ = fingerprintOf(settingsFile());
}

QString UserData::readProfiles()
{
    const DatesFileRead read = readDatesFile(datesFile());
    profiles = read.profiles;
    profilesOnDisk_ = fingerprintOf(datesFile());
    profilesRead_ = read.kept;
    if (!read.kept)
        throw IoError(read.damage);
    return read.damage;
}

bool UserData::writesProfiles() const
{
    return profilesRead_ || (!profiles.empty() && !fileOrLinkExists(datesFile()));
}

bool UserData::changedByAnotherProgram(DataFile which) const
{
    const bool dates = which == DataFile::Profiles;
    const QString path = dates ? datesFile() : settingsFile();
    const FileFingerprint now = fingerprintOf(path);
    if (!now.exists || !QFileInfo(path).isFile())
        return false;
    return now != (dates ? profilesOnDisk_ : settingsOnDisk_);
}

void UserData::writeProfiles(int selectedIndex)
{
    saveProfiles(datesFile(), profiles, selectedIndex);
    profilesRead_ = true;
    profilesOnDisk_ = fingerprintOf(datesFile());
}

void UserData::writeSettings()
{
    saveSettings(programFolder, settings);
    settingsOnDisk_ = fingerprintOf(settingsFile());
}

QString UserData::writeProfilesBeside() const
{
    const QString beside = dataFolderPath(programFolder) + QStringLiteral("dates-")
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))
                           + QStringLiteral(".qdn");
    velmora::writeProfiles(beside, profiles);
    return beside;
}

void UserData::takeSettingsFromDisk()
{
    SettingsRecord read;
    loadSettings(programFolder, read);
    settingsOnDisk_ = fingerprintOf(settingsFile());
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
    if (!QFile::remove(datesFile()) || !QFile::remove(settingsFile()))
        return false;
    bool removedAll = true;
    for (const QString& path : {reminderFilePath(programFolder), languageChoiceFile(programFolder)}) {
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            removedAll = QFile::remove(path) && removedAll;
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
