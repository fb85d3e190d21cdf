// The one owner of the data files: what it writes and reads, and what it
// knows of the files on disk.
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "core/UserData.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::test {
namespace {

ProfileList twoProfiles()
{
    return {makeProfile(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0),
            makeProfile(QStringLiteral("Борис"), QStringLiteral("05.06.1985"), 0)};
}

// Another program puts its own file where the data lives.
void replaceByAnotherProgram(const TempFolder& folder, const QString& relative, const QByteArray& bytes)
{
    QThread::msleep(20); // past the clock's tick
    folder.write(relative + QStringLiteral(".other"), bytes);
    QFile::remove(folder.file(relative));
    ASSERT_TRUE(QFile::rename(folder.file(relative + QStringLiteral(".other")), folder.file(relative)));
}

TEST(UserData, WhatItWritesItReadsBackWithTheSelection)
{
    TempFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("data")));
    UserData data(folder.path());
    data.profiles = twoProfiles();
    data.settings.TableDays = 30;
    data.writeProfiles(1);
    data.writeSettings();

    UserData again(folder.path());
    EXPECT_EQ(again.readProfiles(), QString());
    again.readSettings();
    ASSERT_EQ(again.profiles.size(), 2u);
    EXPECT_EQ(again.profiles[1].Name, QStringLiteral("Борис"));
    EXPECT_EQ(selectedProfileIndex(again.profiles), 1);
    EXPECT_EQ(again.settings.TableDays, 30);
}

TEST(UserData, ItsOwnWritesNeverLookLikeAnotherProgramsButOthersDo)
{
    TempFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("data")));
    UserData data(folder.path());
    data.profiles = twoProfiles();
    data.writeProfiles(0);
    data.writeSettings();
    for (int i = 0; i < 3; ++i) {
        QThread::msleep(20);
        data.writeProfiles(i % 2);
        data.writeSettings();
        EXPECT_FALSE(data.changedByAnotherProgram(DataFile::Profiles)) << i;
        EXPECT_FALSE(data.changedByAnotherProgram(DataFile::Settings)) << i;
    }

    replaceByAnotherProgram(folder, QStringLiteral("data/dates.qdn"), makeProfile(QStringLiteral("Из копии"),
                                                                                 QStringLiteral("03.03.1973"), 0)
                                                                         .toBytes());
    EXPECT_TRUE(data.changedByAnotherProgram(DataFile::Profiles));
    EXPECT_FALSE(data.changedByAnotherProgram(DataFile::Settings));
    // Read, it is this run's file again.
    data.readProfiles();
    EXPECT_FALSE(data.changedByAnotherProgram(DataFile::Profiles));
    ASSERT_EQ(data.profiles.size(), 1u);

    SettingsRecord other;
    other.TableDays = 60;
    replaceByAnotherProgram(folder, QStringLiteral("data/settings.qdn"), other.toBytes());
    EXPECT_TRUE(data.changedByAnotherProgram(DataFile::Settings));
    data.settings.WindowLeft = 123;
    data.settings.ShortView = 1;
    data.takeSettingsFromDisk();
    EXPECT_FALSE(data.changedByAnotherProgram(DataFile::Settings));
    EXPECT_EQ(data.settings.TableDays, 60);
    // The window's place and view stay this run's.
    EXPECT_EQ(data.settings.WindowLeft, 123);
    EXPECT_EQ(data.settings.ShortView, 1);
}

TEST(UserData, ADatesFileThisRunHasNotReadIsNeverWritten)
{
    TempFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("data")));
    UserData data(folder.path());
    EXPECT_FALSE(data.writesProfiles()); // nothing to write
    data.profiles = twoProfiles();
    EXPECT_TRUE(data.writesProfiles()); // a first profile makes the file

    folder.write(QStringLiteral("data/dates.qdn"), twoProfiles()[0].toBytes());
    UserData later(folder.path());
    later.profiles = twoProfiles();
    EXPECT_FALSE(later.writesProfiles()); // there, but not read
    later.readProfiles();
    EXPECT_TRUE(later.writesProfiles());

    // Beside it, the profiles go to a new file and it stays.
    const QByteArray before = folder.read(QStringLiteral("data/dates.qdn"));
    const QString beside = later.writeProfilesBeside();
    EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn")), before);
    EXPECT_EQ(loadProfiles(beside).size(), later.profiles.size());
}

// Only the bytes tell another program's file: a touch, a new mode, a hard
// link or the same bytes copied back are still this run's file.
TEST(UserData, AFileWithTheSameBytesIsNoOtherProgramsFile)
{
    TempFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("data")));
    UserData data(folder.path());
    data.profiles = twoProfiles();
    data.writeProfiles(0);
    data.writeSettings();
    const QByteArray profiles = folder.read(QStringLiteral("data/dates.qdn"));
    const QByteArray settings = folder.read(QStringLiteral("data/settings.qdn"));

    struct Change {
        const char* name;
        std::function<void(const QString& path)> make;
        bool otherBytes;
    };
    int copies = 0;
    const Change changes[] = {
        {"touched", [](const QString& path) { ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0), 0); }, false},
        {"its mode changed", [](const QString& path) { ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0); }, false},
        {"a hard link made", [&](const QString& path) {
             ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                              QFile::encodeName(folder.file(QStringLiteral("link-%1").arg(++copies))).constData()), 0);
         }, false},
        {"the same bytes copied back", [&](const QString& path) {
             const QString relative = QDir(folder.path()).relativeFilePath(path);
             replaceByAnotherProgram(folder, relative, folder.read(relative));
         }, false},
        {"other bytes of the same size", [&](const QString& path) {
             const QString relative = QDir(folder.path()).relativeFilePath(path);
             QByteArray other = folder.read(relative);
             other[1] = static_cast<char>(other[1] ^ 1);
             replaceByAnotherProgram(folder, relative, other);
         }, true},
    };
    for (const Change& change : changes) {
        for (const DataFile which : {DataFile::Profiles, DataFile::Settings}) {
            SCOPED_TRACE(change.name);
            QThread::msleep(20); // past the clock's tick
            change.make(which == DataFile::Profiles ? data.datesFile() : data.settingsFile());
            EXPECT_EQ(data.changedByAnotherProgram(which), change.otherBytes);
            // Back to what this run wrote.
            if (which == DataFile::Profiles)
                replaceByAnotherProgram(folder, QStringLiteral("data/dates.qdn"), profiles);
            else
                replaceByAnotherProgram(folder, QStringLiteral("data/settings.qdn"), settings);
            EXPECT_FALSE(data.changedByAnotherProgram(which));
        }
    }
}

struct stat statusOf(const QString& path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// A save writes what changed since the last one: nothing when nothing did
// (the file keeps its inode and time), the marks alone when only the
// selection moved, and the whole file otherwise. What is on disk is always
// what is in memory.
TEST(UserData, ASaveWritesOnlyWhatChanged)
{
    TempFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("data")));
    UserData data(folder.path());
    data.profiles = twoProfiles();
    data.profiles.push_back(makeProfile(QStringLiteral("Вера"), QStringLiteral("07.07.1977"), 0));
    data.writeProfiles(0);
    data.writeSettings();
    const auto expected = [&] {
        QByteArray bytes;
        for (const ProfileRecord& profile : data.profiles)
            bytes += profile.toBytes();
        return bytes;
    };
    struct stat dates = statusOf(data.datesFile());
    const struct stat settings = statusOf(data.settingsFile());
    QThread::msleep(20);

    data.writeProfiles(0);
    data.writeSettings();
    EXPECT_EQ(statusOf(data.datesFile()).st_ino, dates.st_ino);
    EXPECT_EQ(statusOf(data.datesFile()).st_mtim.tv_nsec, dates.st_mtim.tv_nsec);
    EXPECT_EQ(statusOf(data.settingsFile()).st_ino, settings.st_ino);
    EXPECT_EQ(statusOf(data.settingsFile()).st_mtim.tv_nsec, settings.st_mtim.tv_nsec);

    // A pick: the marks change in place.
    for (const int pick : {2, 1, 0}) {
        data.writeProfiles(pick);
        EXPECT_EQ(statusOf(data.datesFile()).st_ino, dates.st_ino) << pick;
        EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn")), expected()) << pick;
        EXPECT_EQ(selectedProfileIndex(loadProfiles(data.datesFile())), pick);
        EXPECT_FALSE(data.changedByAnotherProgram(DataFile::Profiles));
    }

    // A hard link elsewhere keeps what it held: the file is replaced whole.
    const QString linked = folder.file(QStringLiteral("linked.qdn"));
    ASSERT_EQ(::link(QFile::encodeName(data.datesFile()).constData(), QFile::encodeName(linked).constData()), 0);
    const QByteArray held = folder.read(QStringLiteral("linked.qdn"));
    data.writeProfiles(2);
    EXPECT_EQ(folder.read(QStringLiteral("linked.qdn")), held);
    EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn")), expected());
    dates = statusOf(data.datesFile());

    // Any other change: the whole file, replaced.
    data.profiles[1].Name = QStringLiteral("Борис Петрович");
    data.writeProfiles(1);
    EXPECT_NE(statusOf(data.datesFile()).st_ino, dates.st_ino);
    EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn")), expected());
    data.settings.TableDays = 12;
    data.writeSettings();
    EXPECT_NE(statusOf(data.settingsFile()).st_ino, settings.st_ino);
    EXPECT_EQ(folder.read(QStringLiteral("data/settings.qdn")), data.settings.toBytes());
}

} // namespace
} // namespace velmora::test
