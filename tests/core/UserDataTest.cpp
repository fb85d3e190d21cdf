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

} // namespace
} // namespace velmora::test
