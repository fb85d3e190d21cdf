/*
 * Tests the fixed 56-byte settings record in data/settings.qdn and the loader around it.
 * SettingsRecord converts to and from bytes as little-endian 32-bit words and single bytes at
 * fixed offsets. loadSettings writes the defaults when the file is absent and reads only the first
 * 56 bytes of a longer file. It throws IoError for a short or empty file or a data folder it
 * cannot create, and the message names the path in the current language. On load it repairs fields
 * outside their usable range one at a time. LanguageScope sets the program language per case, so
 * messages can be checked in Russian and English.
 */
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/SettingsStore.h"
#include "support/LanguageScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velmora;
using velmora::test::TempFolder;
using velmora::test::LanguageScope;

namespace {

// Builds a 32-bit word from the four bytes starting at at, lowest byte first, so at + 3 must lie
// inside b. The cast to unsigned char keeps a negative char from sign-extending into the upper
// bits: bytes FB FF FF FF give 0xFFFFFFFB.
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
    // TableDays is moved off its default, so the final check proves the loader replaced the whole
    // record with the defaults it wrote.
    settings.TableDays = 0;
    loadSettings(folder.path(), settings);
    const QByteArray b = folder.read(QStringLiteral("data/settings.qdn"));
    ASSERT_EQ(b.size(), 56);
    // Each pair is a byte offset and the word expected there. Bytes 32, 52 and 53 are checked
    // singly below, and bytes 33 to 35 and 54 to 55 are not checked.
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
    // Setting byte i to i * 7 + 3, wrapping past 255, gives 56 distinct values that match no
    // default. toBytes must then return every byte, the unused ones included, exactly as fromBytes
    // read it.
    for (int i = 0; i < 56; ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    EXPECT_EQ(SettingsRecord::fromBytes(bytes).toBytes(), bytes);

    SettingsRecord s;
    // -5 must be stored as its two's-complement word 0xFFFFFFFB at offset 24, and -1200 must read
    // back as a signed value.
    s.TableDays = -5;
    s.WindowLeft = -1200;
    s.Algorithm = 0;
    const QByteArray b = s.toBytes();
    EXPECT_EQ(u32At(b, 24), 0xFFFFFFFBu);
    EXPECT_EQ(SettingsRecord::fromBytes(b).WindowLeft, -1200);
    // Setting Algorithm to 0 shows up at byte 53, where the defaults above hold 1.
    EXPECT_EQ(b[53], 0);
}

TEST(SettingsStore, ExistingFileIsReadNotRewrittenAndLongerFilesCountTheirFirst56Bytes)
{
    TempFolder folder;
    SettingsRecord custom;
    custom.ExitDelay = 15;
    custom.ShortView = 1;
    // The eight trailing bytes make a 64-byte file. The loader reads the first 56 and leaves the
    // file alone, so the size is still 64 afterwards.
    folder.write(QStringLiteral("data/settings.qdn"), custom.toBytes() + QByteArray("trailing"));
    SettingsRecord loaded;
    loadSettings(folder.path(), loaded);
    EXPECT_EQ(loaded.ExitDelay, 15);
    EXPECT_EQ(loaded.ShortView, 1);
    EXPECT_EQ(folder.read(QStringLiteral("data/settings.qdn")).size(), 64);
}

TEST(SettingsStore, ShortFileIsReportedAndDefaultsStayInMemory)
{
    TempFolder folder;
    folder.write(QStringLiteral("data/settings.qdn"), QByteArray(20, '\x01'));
    SettingsRecord loaded;
    // TableDays 99 shows that a failed load resets the record to the defaults rather than leaving
    // it as it was.
    loaded.TableDays = 99;
    EXPECT_THROW(loadSettings(folder.path(), loaded), IoError);
    EXPECT_EQ(loaded, SettingsRecord{});
    EXPECT_EQ(folder.read(QStringLiteral("data/settings.qdn")).size(), 20); // nothing overwritten
}

TEST(SettingsStore, DataFolderThatCannotBeCreatedNamesItself)
{
    TempFolder folder;
    // A plain file named data stands where the folder must go, so creating the folder fails. The
    // expected Russian message names the path twice, through %1, once with a trailing slash and
    // once without.
    folder.write(QStringLiteral("data"), "a file where the folder belongs");
    SettingsRecord loaded;
    try {
        loadSettings(folder.path(), loaded);
        FAIL() << "expected an error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Не удаётся создать папку данных %1/data/: на месте папки %1/data находится файл")
                                .arg(folder.path()));
    }
}

TEST(SettingsStore, EmptyFileIsToldApartFromADamagedOne)
{
    // An empty file and a 20-byte one must give different causes, and each message must also
    // contain the file's full path.
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray(), QStringLiteral("пуст (0 байт)")},
        {QByteArray(20, '\x01'), QStringLiteral("повреждён: в нём 20 байт вместо 56")},
    };
    for (const auto& [bytes, cause] : cases) {
        TempFolder folder;
        folder.write(QStringLiteral("data/settings.qdn"), bytes);
        SettingsRecord loaded;
        try {
            loadSettings(folder.path(), loaded);
            ADD_FAILURE() << "expected an error";
        } catch (const IoError& e) {
            EXPECT_TRUE(e.text().contains(cause)) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(folder.file(QStringLiteral("data/settings.qdn"))));
        }
    }
}

// The byte count of a short file is said with the language's plural forms.
TEST(SettingsStore, ShortFileCountsItsBytesInEitherLanguage)
{
    // Sizes 1, 3 and 20 take the three Russian plural forms of the byte count; English needs only
    // singular and plural.
    const struct {
        Language language;
        int size;
        const char* cause;
    } cases[] = {
        {Language::Russian, 1, "в нём 1 байт вместо 56"},
        {Language::Russian, 3, "в нём 3 байта вместо 56"},
        {Language::Russian, 20, "в нём 20 байт вместо 56"},
        {Language::English, 1, "it holds 1 byte instead of 56"},
        {Language::English, 20, "it holds 20 bytes instead of 56"},
    };
    for (const auto& c : cases) {
        const LanguageScope scope(c.language);
        TempFolder folder;
        folder.write(QStringLiteral("data/settings.qdn"), QByteArray(c.size, '\x01'));
        SettingsRecord loaded;
        try {
            loadSettings(folder.path(), loaded);
            ADD_FAILURE() << "expected an error";
        } catch (const IoError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.cause))) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(folder.file(QStringLiteral("data/settings.qdn"))));
            // The English message may contain no Cyrillic, and the Russian one must contain some.
            EXPECT_EQ(velmora::test::hasCyrillic(e.text()), c.language == Language::Russian) << e.text().toStdString();
        }
    }
}

// Hand-edited values no menu can give fall back to their defaults, one field
// at a time; everything else the user had stays.
TEST(SettingsStore, OutOfRangeValuesFallBackToTheirDefaultsAlone)
{
    // Every field given here differs from its default, so a repair that reset more than the
    // spoiled field would show up in the comparison below.
    SettingsRecord custom;
    custom.BackgroundColor = 0x00102030;
    custom.TextColor = 0x00405060;
    custom.TableDays = 90;
    custom.ExitDelay = 12;
    custom.ShortView = 1;
    custom.WindowWidth = 700;
    custom.ColoredLabels = 1;
    custom.Algorithm = 0;
    custom.unused33 = {9, 8, 7};

    const SettingsRecord defaults;
    struct Case {
        const char* what;
        std::function<void(SettingsRecord&)> spoil;
        std::function<bool(const SettingsRecord&)> repaired;
    };
    // Each case spoils one field and checks how it is repaired. ShortView 2 comes back as 0, not
    // as custom's 1.
    const Case cases[] = {
        {"negative exit delay", [](SettingsRecord& s) { s.ExitDelay = -5; }, [&](const SettingsRecord& s) { return s.ExitDelay == defaults.ExitDelay; }},
        {"zero exit delay (the short view would close at once)", [](SettingsRecord& s) { s.ExitDelay = 0; }, [&](const SettingsRecord& s) { return s.ExitDelay == defaults.ExitDelay; }},
        {"huge exit delay", [](SettingsRecord& s) { s.ExitDelay = 2147484; }, [&](const SettingsRecord& s) { return s.ExitDelay == defaults.ExitDelay; }},
        {"negative table days", [](SettingsRecord& s) { s.TableDays = -1; }, [&](const SettingsRecord& s) { return s.TableDays == defaults.TableDays; }},
        {"huge table days", [](SettingsRecord& s) { s.TableDays = 100000; }, [&](const SettingsRecord& s) { return s.TableDays == defaults.TableDays; }},
        {"short view 2", [](SettingsRecord& s) { s.ShortView = 2; }, [&](const SettingsRecord& s) { return s.ShortView == 0; }},
        {"background top byte", [](SettingsRecord& s) { s.BackgroundColor = 0xFF102030; }, [&](const SettingsRecord& s) { return s.BackgroundColor == defaults.BackgroundColor; }},
        {"creative top byte", [](SettingsRecord& s) { s.CreativeColor = 0x01000000; }, [&](const SettingsRecord& s) { return s.CreativeColor == defaults.CreativeColor; }},
    };
    for (const Case& c : cases) {
        SettingsRecord spoiled = custom;
        c.spoil(spoiled);
        TempFolder folder;
        folder.write(QStringLiteral("data/settings.qdn"), spoiled.toBytes());
        SettingsRecord loaded;
        loadSettings(folder.path(), loaded); // no error: nothing to report
        EXPECT_TRUE(c.repaired(loaded)) << c.what;
        SettingsRecord expected = loaded;
        // Spoiling the loaded copy again must give back exactly the spoiled record, and that holds
        // only if the loader changed nothing but the one field.
        c.spoil(expected);
        EXPECT_EQ(expected, spoiled) << c.what << ": only the spoiled field may change";
    }

    // The edges that are still usable stay as they are.
    SettingsRecord edges = custom;
    // 1 and 999 are usable edges, so sanitizeSettings returns false and leaves both values
    // unchanged.
    edges.ExitDelay = 1;
    edges.TableDays = 999;
    EXPECT_FALSE(sanitizeSettings(edges));
    EXPECT_EQ(edges.ExitDelay, 1);
    EXPECT_EQ(edges.TableDays, 999);
}

} // namespace
