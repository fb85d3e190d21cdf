/*
 * Checks the fixed 114-byte profile record and the dates.qdn file built from such records.
 * ProfileRecord::toBytes and fromBytes convert one record: a length byte and a 99-byte name, a
 * length byte and an 11-byte date, a logo byte and a selection byte. loadProfiles, saveProfiles
 * and writeProfiles read and write the whole file, and selectedProfileIndex and
 * markSelectedProfile decide and set which profile is current. keepDamagedDatesFile puts aside a
 * file whose size is not a whole number of records.
 */
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/ProfileStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::TempFolder;

namespace {

// Builds a profile through makeProfile and then sets its selection byte, the last byte of the
// record.
ProfileRecord profile(const QString& name, const QString& date, int logo, int selected = 0)
{
    ProfileRecord p = makeProfile(name, date, logo);
    p.Selected = static_cast<std::uint8_t>(selected);
    return p;
}

TEST(ProfileRecord, BytesSitAtTheirOffsets)
{
    // Each of the four name characters takes one byte, so the length byte reads 4 and the name
    // bytes fill the field up to offset 5.
    const QByteArray b = profile(QStringLiteral("Иван"), QStringLiteral("24.08.1995"), 3, 1).toBytes();
    ASSERT_EQ(b.size(), 114);
    EXPECT_EQ(b[0], 4);
    EXPECT_EQ(b.mid(1, 4), QByteArray("\xC8\xE2\xE0\xED"));
    EXPECT_EQ(b.mid(5, 95), QByteArray(95, '\0'));
    EXPECT_EQ(b[100], 10);
    EXPECT_EQ(b.mid(101, 10), QByteArray("24.08.1995"));
    EXPECT_EQ(b[111], '\0');
    EXPECT_EQ(b[112], 3);
    EXPECT_EQ(b[113], 1);

    const ProfileRecord back = ProfileRecord::fromBytes(b.constData());
    EXPECT_EQ(back.Name, QStringLiteral("Иван"));
    EXPECT_EQ(back.BirthDate, QStringLiteral("24.08.1995"));
    EXPECT_EQ(back.LogoIndex, 3);
    EXPECT_EQ(back.Selected, 1);
}

TEST(ProfileRecord, LongTextsAreCutToTheirFields)
{
    const QString name99 = QString(99, QChar(u'Я'));
    ProfileRecord p;
    p.Name = name99 + QStringLiteral("XYZ");
    p.BirthDate = QStringLiteral("24.08.1995 extra");
    // The name is cut to its 99 characters, and the 16-character date is cut to its 11-character
    // field, which keeps the trailing blank.
    const ProfileRecord back = ProfileRecord::fromBytes(p.toBytes().constData());
    EXPECT_EQ(back.Name, name99);
    EXPECT_EQ(back.BirthDate, QStringLiteral("24.08.1995 "));
}

TEST(ProfileRecord, LengthByteAboveTheFieldDoesNotReadPastIt)
{
    QByteArray b(114, 'A');
    // Both length bytes claim more than their fields hold, and the field sizes of 99 and 11 bound
    // what is read.
    b[0] = static_cast<char>(200);
    b[100] = static_cast<char>(250);
    const ProfileRecord p = ProfileRecord::fromBytes(b.constData());
    EXPECT_EQ(p.Name.size(), 99);
    EXPECT_EQ(p.BirthDate.size(), 11);
}

TEST(ProfileRecord, UnencodableNameIsRefused)
{
    // A name with a character that has no single-byte form throws when the record is encoded.
    EXPECT_THROW(profile(QStringLiteral("Łukasz"), QStringLiteral("01.01.2000"), 0).toBytes(), EncodingError);
}

TEST(profileCaption, NameTwoBlanksHyphenTwoBlanksDate)
{
    EXPECT_EQ(profileCaption(profile(QStringLiteral("Иван"), QStringLiteral("24.08.1995"), 0)),
              QStringLiteral("Иван  -  24.08.1995"));
}

class DatesFileTest : public ::testing::Test {
protected:
    // An empty placeholder under data gives each test the folder that dates.qdn lives in.
    void SetUp() override { folder.write(QStringLiteral("data/.keep"), QByteArray()); }
    TempFolder folder;
    QString path() const { return folder.file(QStringLiteral("data/dates.qdn")); }
    // Writes records directly, with extraBytes of filler at the end to make a file that is not a
    // whole number of records.
    void writeRecords(const ProfileList& list, int extraBytes = 0)
    {
        QByteArray bytes;
        for (const auto& p : list)
            bytes += p.toBytes();
        bytes += QByteArray(extraBytes, 'x');
        folder.write(QStringLiteral("data/dates.qdn"), bytes);
    }
};

TEST_F(DatesFileTest, TrailingPartialRecordIsIgnored)
{
    // Two records plus 57 bytes make 285 bytes, and the half record at the end is not read.
    writeRecords({profile("A", "01.01.2000", 0), profile("B", "02.02.2000", 1)}, 57); // 285 bytes
    const ProfileList loaded = loadProfiles(path());
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].Name, QStringLiteral("B"));
}

TEST_F(DatesFileTest, PartialRecordKeepsACopyOfTheOriginalBesideIt)
{
    writeRecords({profile("A", "01.01.2000", 0, 1)});
    EXPECT_TRUE(keepDamagedDatesFile(path()).isEmpty()); // whole records: nothing to tell, nothing copied
    EXPECT_FALSE(folder.exists(QStringLiteral("data/dates.qdn.damaged")));

    // 114 + 113 = 227 bytes, one byte short of two records, so the file counts as damaged.
    writeRecords({profile("A", "01.01.2000", 0, 1)}, 113);
    const QByteArray damaged = folder.read(QStringLiteral("data/dates.qdn"));
    // The returned message names both the damaged file and its copy. The original file stays where
    // it is.
    const QString message = keepDamagedDatesFile(path());
    EXPECT_TRUE(message.contains(QStringLiteral("повреждён"))) << message.toStdString();
    EXPECT_TRUE(message.contains(path())) << message.toStdString();
    EXPECT_TRUE(message.contains(path() + QStringLiteral(".damaged"))) << message.toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn.damaged")), damaged);

    // A later damage never overwrites the first copy.
    writeRecords({}, 113);
    // The first copy already exists, so the next one gets a numbered suffix.
    EXPECT_TRUE(keepDamagedDatesFile(path()).contains(QStringLiteral(".damaged-2")));
    EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn.damaged")), damaged);
    EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn.damaged-2")), QByteArray(113, 'x'));
}

TEST_F(DatesFileTest, SelectionRules)
{
    struct Case {
        std::vector<int> marks;
        int expected;
    };
    // When two profiles are marked, the later one (index 2) wins. Any non-zero byte counts as a
    // mark, as with 5, and a list with no mark gives the first profile.
    const Case cases[] = {{{0, 1, 1}, 2}, {{1, 0, 0}, 0}, {{0, 0, 0}, 0}, {{0, 5, 0}, 1}};
    for (const auto& c : cases) {
        ProfileList list;
        for (int m : c.marks)
            list.push_back(profile("P", "01.01.2000", 0, m));
        EXPECT_EQ(selectedProfileIndex(list), c.expected);
    }
    EXPECT_EQ(selectedProfileIndex({}), -1);
}

TEST_F(DatesFileTest, SaveMarksOnlyTheCurrentProfile)
{
    ProfileList list = {profile("A", "01.01.2000", 0), profile("B", "02.02.2000", 0, 1),
                        profile("C", "03.03.2000", 0, 1)};
    // The index passed in decides the marks, and the marks already stored on B and C are cleared
    // in the file.
    saveProfiles(path(), list, 0);
    const QByteArray bytes = folder.read(QStringLiteral("data/dates.qdn"));
    // The selection byte sits at offset 113 of each 114-byte record, which makes 113, 227 and 341.
    ASSERT_EQ(bytes.size(), 3 * 114);
    EXPECT_EQ(bytes[113], 1);
    EXPECT_EQ(bytes[114 + 113], 0);
    EXPECT_EQ(bytes[228 + 113], 0);
}

TEST_F(DatesFileTest, MarkingOutsideTheListMarksTheFirst)
{
    ProfileList list = {profile("A", "01.01.2000", 0), profile("B", "02.02.2000", 0, 1)};
    // An index past the end falls back to the first profile and clears all other marks. A negative
    // index falls back the same way.
    markSelectedProfile(list, 7);
    EXPECT_EQ(list[0].Selected, 1);
    EXPECT_EQ(list[1].Selected, 0);
    markSelectedProfile(list, -1);
    EXPECT_EQ(list[0].Selected, 1);
    ProfileList empty;
    markSelectedProfile(empty, 0); // nothing to mark, nothing touched
    EXPECT_TRUE(empty.empty());
}

// A failing disk is injected in tests/faults; here the record cannot be encoded.
TEST_F(DatesFileTest, NameThatCannotBeEncodedLeavesTheOldFileWhole)
{
    ProfileList old = {profile("A", "01.01.2000", 0, 1)};
    writeProfiles(path(), old);
    const QByteArray before = folder.read(QStringLiteral("data/dates.qdn"));

    ProfileList bigger = {profile("A", "01.01.2000", 0), profile("B", "02.02.2000", 0)};
    bigger.push_back(profile(QStringLiteral("Łukasz"), "03.03.2000", 0));
    // The third record cannot be encoded. The throw leaves the file on disk exactly as it was.
    EXPECT_THROW(saveProfiles(path(), bigger, 0), EncodingError);
    EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn")), before);
}

TEST_F(DatesFileTest, UnreadableFileIsAnIoError)
{
    // A folder at the file's path cannot be read as a file, and the error comes as IoError.
    folder.write(QStringLiteral("data/dates.qdn/inner"), "x"); // a folder where the file should be
    EXPECT_THROW(loadProfiles(path()), IoError);
}

} // namespace
