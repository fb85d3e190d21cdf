#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::TempFolder;

namespace {

std::uint32_t u32At(const QByteArray& b, int at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

TEST(SettingsRecord, NewFileHoldsTheDefaultsAtTheirOffsets)
{
    TempFolder folder;
    SettingsRecord settings;
    settings.TableDays = 0;
    LoadSettings(folder.path(), settings);
    const QByteArray b = folder.read(QStringLiteral("data/settings.qdn"));
    ASSERT_EQ(b.size(), 56);
    const std::pair<int, std::uint32_t> words[] = {{0, 0x00998877}, {4, 0x00FFFFFF}, {8, 0x0000CC33},
                                                   {12, 0x003C14DC}, {16, 0x0000D7FF}, {20, 0x00800080},
                                                   {24, 7}, {28, 4}, {36, 358}, {40, 605}, {44, 103}, {48, 73}};
    for (auto [offset, value] : words)
        EXPECT_EQ(u32At(b, offset), value) << "offset " << offset;
    EXPECT_EQ(b[32], 0);
    EXPECT_EQ(b[52], 0);
    EXPECT_EQ(b[53], 1);
    EXPECT_EQ(settings, SettingsRecord{});
}

TEST(SettingsRecord, EveryFieldRoundTripsIncludingUnusedBytes)
{
    QByteArray bytes(56, '\0');
    for (int i = 0; i < 56; ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    EXPECT_EQ(SettingsRecord::fromBytes(bytes).toBytes(), bytes);

    SettingsRecord s;
    s.TableDays = -5;
    s.WindowLeft = -1200;
    s.Algorithm = 0;
    const QByteArray b = s.toBytes();
    EXPECT_EQ(u32At(b, 24), 0xFFFFFFFBu);
    EXPECT_EQ(SettingsRecord::fromBytes(b).WindowLeft, -1200);
    EXPECT_EQ(b[53], 0);
}

TEST(SettingsStore, ExistingFileIsReadNotRewrittenAndLongerFilesCountTheirFirst56Bytes)
{
    TempFolder folder;
    SettingsRecord custom;
    custom.ExitDelay = 15;
    custom.ShortView = 1;
    folder.write(QStringLiteral("data/settings.qdn"), custom.toBytes() + QByteArray("trailing"));
    SettingsRecord loaded;
    LoadSettings(folder.path(), loaded);
    EXPECT_EQ(loaded.ExitDelay, 15);
    EXPECT_EQ(loaded.ShortView, 1);
    EXPECT_EQ(folder.read(QStringLiteral("data/settings.qdn")).size(), 64);
}

TEST(SettingsStore, ShortFileIsReportedAndDefaultsStayInMemory)
{
    TempFolder folder;
    folder.write(QStringLiteral("data/settings.qdn"), QByteArray(20, '\x01'));
    SettingsRecord loaded;
    loaded.TableDays = 99;
    EXPECT_THROW(LoadSettings(folder.path(), loaded), IoError);
    EXPECT_EQ(loaded, SettingsRecord{});
    EXPECT_EQ(folder.read(QStringLiteral("data/settings.qdn")).size(), 20); // nothing overwritten
}

TEST(SettingsStore, DataFolderThatCannotBeCreatedNamesItself)
{
    TempFolder folder;
    folder.write(QStringLiteral("data"), "a file where the folder belongs");
    SettingsRecord loaded;
    try {
        LoadSettings(folder.path(), loaded);
        FAIL() << "expected an error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Cannot create ") + folder.path() + QStringLiteral("/data/"));
    }
}

TEST(SettingsStore, FailedSaveKeepsTheOldFile)
{
    TempFolder folder;
    SettingsRecord s;
    LoadSettings(folder.path(), s);
    const QByteArray before = folder.read(QStringLiteral("data/settings.qdn"));
    s.TableDays = 90;
    setAtomicWriteFailureForTesting(30);
    EXPECT_THROW(SaveSettings(folder.path(), s), IoError);
    setAtomicWriteFailureForTesting(-1);
    EXPECT_EQ(folder.read(QStringLiteral("data/settings.qdn")), before);
    SaveSettings(folder.path(), s);
    EXPECT_EQ(u32At(folder.read(QStringLiteral("data/settings.qdn")), 24), 90u);
}

} // namespace
