/*
 * Checks the profile backup format from end to end. makeProfileBackup reads a folder's logo files
 * and takes a profile list, profileBackupBytes and writeProfileBackup turn that into line-based
 * text closed by a SHA-256 line, and parseProfileBackup and readProfileBackup read it back. A
 * failed read throws ProfileBackupError or IoError, whose text gives the reason. planBackupMerge
 * works out which people and logos of a backup join an existing list, and applyBackupMerge carries
 * that plan out, writing logo files and returning the merged list. The helpers build exact BMP
 * bytes, records and checksummed bodies, so each test controls its input byte for byte.
 */
#include "core/Errors.h"
#include "core/Logos.h"
#include "core/ProfileBackup.h"
#include "core/ProfileStore.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::TempFolder;

namespace {

// Returns a solid square BMP built in memory. The default size is the one the logo list accepts,
// and other sizes give pictures that the list or the backup reader turns down.
QByteArray bmpBytes(QColor color, int size = LogoList::kSize)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Builds a profile through makeProfile and then sets its selection mark byte, which makeProfile
// does not take.
ProfileRecord record(const QString& name, const QString& date, int logo, int selected = 0)
{
    ProfileRecord p = makeProfile(name, date, logo);
    p.Selected = static_cast<std::uint8_t>(selected);
    return p;
}

// Joins the records' toBytes output, which gives the same bytes as a dates.qdn file holding these
// profiles.
QByteArray datesBytes(const ProfileList& profiles)
{
    QByteArray bytes;
    for (const ProfileRecord& p : profiles)
        bytes += p.toBytes();
    return bytes;
}

// A backup whose checksum line is right for whatever body it is given.
QByteArray sealed(const QByteArray& body)
{
    // The hash covers the body only, and the checksum line comes last. The reader's "text after
    // the sum" case shows that nothing may follow it.
    return body + "sha256\t" + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "\n";
}

// Gives the refusal text, or the marker if parsing succeeds. Any other exception type escapes and
// fails the calling test.
QString refusalOf(const QByteArray& bytes)
{
    try {
        parseProfileBackup(bytes);
    } catch (const ProfileBackupError& e) {
        return e.text();
    }
    return QStringLiteral("(accepted)");
}

// Three profiles over two logo files, one of them shared, and a third
// logo file nobody uses; the second profile is the current one.
class BackupSource : public ::testing::Test {
protected:
    // The profiles use logo indexes 2, 0 and 2, and only the second one carries a selection mark.
    void SetUp() override
    {
        source.write("logo/1.bmp", bmpBytes(Qt::red));
        source.write("logo/2.bmp", bmpBytes(Qt::green));
        source.write("logo/3.bmp", bmpBytes(Qt::blue));
        profiles = {record(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 2),
                    record(QStringLiteral("Борис 100%"), QStringLiteral("12.12.1985"), 0, 1),
                    record(QStringLiteral("Вера"), QStringLiteral("03.03.2003"), 2)};
        source.write("data/dates.qdn", datesBytes(profiles));
    }

    TempFolder source;
    ProfileList profiles;
};

TEST_F(BackupSource, RestoresTheSameProfileAndLogoFilesInAnEmptyFolder)
{
    // Index 1 marks the second profile as current. The same index is used again below, so the
    // round trip can produce identical bytes.
    const QByteArray file = profileBackupBytes(makeProfileBackup(source.path(), profiles, 1));
    const ProfileBackup backup = parseProfileBackup(file);

    TempFolder target;
    LogoList logos;
    // With no existing profiles, every backup profile and logo is planned. An empty refusal means
    // the plan may be applied.
    const BackupMergePlan plan = planBackupMerge({}, logos, backup);
    ASSERT_TRUE(plan.refusal.isEmpty());
    // There is no current profile in an empty list, so -1 is passed as the selected index.
    const ProfileList restored = applyBackupMerge(target.path(), {}, -1, logos, backup, plan);
    // The data folder is created here so that writeProfiles has a folder to write dates.qdn into.
    ASSERT_TRUE(QDir().mkpath(target.file("data")));
    writeProfiles(target.file("data/dates.qdn"), restored);

    EXPECT_EQ(target.read("data/dates.qdn"), source.read("data/dates.qdn"));
    for (const char* logo : {"logo/1.bmp", "logo/2.bmp", "logo/3.bmp"})
        EXPECT_EQ(target.read(logo), source.read(logo)) << logo;
    // The list holds four entries after the three logo files are restored, including the one that
    // no profile uses.
    EXPECT_EQ(logos.count(), 4);
    // Saving the restored folder again gives the very same file.
    EXPECT_EQ(profileBackupBytes(makeProfileBackup(target.path(), restored, 1)), file);
}

// The backup must carry the logo file's own bytes. Decoding the picture and saving it again would
// change both the pixel format and the bytes.
TEST_F(BackupSource, KeepsTheStoredLogoBytesNotARecoding)
{
    // An 8-bit bitmap put into the folder by hand stays 8-bit.
    QImage indexed(24, 24, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 0)});
    indexed.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(indexed.save(&buffer, "BMP"));
    source.write("logo/1.bmp", bytes);

    // A parsed backup keys its logos by image index, so at(1) is the picture taken from 1.bmp.
    const ProfileBackup backup = parseProfileBackup(profileBackupBytes(makeProfileBackup(source.path(), profiles, 0)));
    EXPECT_EQ(backup.logos.at(1), bytes);
}

// Logo files are numbered on disk, but a backup refers to them by their position in the loaded
// logo list.
TEST_F(BackupSource, MarksTheCurrentProfileAndNamesLogosByImageIndex)
{
    // A 32x32 file is skipped by the logo list, so 3.bmp is image 2.
    source.write("logo/2.bmp", bmpBytes(Qt::green, 32));
    // The selected index passed here overrides the marks stored in the records. The second
    // profile's mark of 1 is dropped, and the third profile becomes current.
    const ProfileBackup backup = makeProfileBackup(source.path(), profiles, 2);
    // With 2.bmp skipped, only 1.bmp and 3.bmp load, which gives images 1 and 2.
    ASSERT_EQ(backup.logos.size(), 2u);
    EXPECT_EQ(backup.logos.at(2), source.read("logo/3.bmp"));
    EXPECT_EQ(backup.profiles[0].logo, 2);
    EXPECT_FALSE(backup.profiles[1].selected);
    EXPECT_TRUE(backup.profiles[2].selected);

    // A logo index with no picture behind it becomes the built-in one.
    profiles[0].LogoIndex = 9;
    // There are only two images, so index 9 has nothing behind it and is written as 0.
    EXPECT_EQ(makeProfileBackup(source.path(), profiles, 0).profiles[0].logo, 0);
}

TEST_F(BackupSource, MergeSkipsKnownPeopleAndBringsOnlyTheLogosOfTheAdded)
{
    // The backup goes through bytes and back, so the merge sees exactly what a reader would get.
    const ProfileBackup backup = parseProfileBackup(profileBackupBytes(makeProfileBackup(source.path(), profiles, 1)));

    TempFolder target;
    target.write("logo/1.bmp", bmpBytes(Qt::yellow));
    target.write("logo/3.bmp", bmpBytes(Qt::cyan)); // not loaded: 2.bmp is missing
    LogoList logos;
    // The loaded list ends at the gap left by the missing 2.bmp.
    loadLogos(target.path(), logos);
    // Same name, other date: a different person. Same name and date: skipped.
    const ProfileList existing = {record(QStringLiteral("Анна"), QStringLiteral("02.02.1992"), 1),
                                  record(QStringLiteral("Вера"), QStringLiteral("03.03.2003"), 0, 1)};

    // Anna with a different birth date and Boris are new, and Vera matches on both name and date.
    // Only Anna uses a stored picture, image 2, so that is the only logo planned.
    const BackupMergePlan plan = planBackupMerge(existing, logos, backup);
    EXPECT_EQ(plan.added, std::vector<int>({0, 1}));
    EXPECT_EQ(plan.skipped, std::vector<int>({2}));
    EXPECT_EQ(plan.logos, std::vector<int>({2}));
    // There is something to merge into, so the plan is a merge and not a restore.
    EXPECT_FALSE(plan.restore);

    // The existing profiles keep their places at the front, and the added ones follow in backup
    // order.
    const ProfileList merged = applyBackupMerge(target.path(), existing, 0, logos, backup, plan);
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[2].Name, QStringLiteral("Анна"));
    EXPECT_EQ(merged[2].BirthDate, QStringLiteral("01.01.1990"));
    EXPECT_EQ(merged[2].LogoIndex, 2); // the new image
    EXPECT_EQ(merged[3].Name, QStringLiteral("Борис 100%"));
    EXPECT_EQ(merged[3].LogoIndex, 0);
    // The current profile stays the current one.
    EXPECT_EQ(selectedProfileIndex(merged), 0);
    EXPECT_EQ(merged[1].Selected, 0);
    // Imported as a logo import is: the first free number at or above the index.
    EXPECT_EQ(target.read("logo/2.bmp"), source.read("logo/2.bmp"));
    // The file that was already there but never loaded is left untouched, even though its number
    // is above the free slot.
    EXPECT_EQ(target.read("logo/3.bmp"), bmpBytes(Qt::cyan));
    EXPECT_EQ(logos.count(), 3);
}

TEST_F(BackupSource, ThePeopleOfOneBackupAreAddedOnce)
{
    // Appending a copy of the first profile puts a duplicate inside the backup itself at position
    // 3.
    ProfileBackup backup = makeProfileBackup(source.path(), profiles, 0);
    backup.profiles.push_back(backup.profiles[0]);
    LogoList logos;
    // The single existing profile matches no one, so the duplicate can only be caught against
    // profiles the same plan has already added.
    const BackupMergePlan plan = planBackupMerge({record("X", "01.01.2000", 0, 1)}, logos, backup);
    EXPECT_EQ(plan.added, std::vector<int>({0, 1, 2}));
    EXPECT_EQ(plan.skipped, std::vector<int>({3}));
}

TEST_F(BackupSource, RefusesAMergeThatWouldOverfillTheLogoList)
{
    // Two backup profiles use image 2, so this merge needs one more logo.
    const ProfileBackup backup = makeProfileBackup(source.path(), profiles, 0);
    LogoList logos;
    // The list is filled to its limit, so any logo the merge adds would pass it.
    while (logos.count() < LogoList::kMaxCount)
        logos.append(QImage(24, 24, QImage::Format_RGB32));
    const BackupMergePlan plan = planBackupMerge({record("X", "01.01.2000", 0, 1)}, logos, backup);
    EXPECT_TRUE(plan.refusal.contains(QStringLiteral("256"))) << plan.refusal.toStdString();
    TempFolder target;
    // Applying a refused plan throws before anything is written. The absent logo folder below
    // shows that no file was created.
    EXPECT_THROW(applyBackupMerge(target.path(), {record("X", "01.01.2000", 0, 1)}, 0, logos, backup, plan),
                 RangeError);
    EXPECT_FALSE(target.exists("logo"));
}

// One limit for the list and the backup: a merge that would pass it is
// refused before anything is added, so every list can be backed up.
TEST_F(BackupSource, RefusesAMergeThatWouldPassTheProfileLimit)
{
    const ProfileBackup backup = makeProfileBackup(source.path(), profiles, 0);
    LogoList logos;
    ProfileList many;
    // The loop stops once the existing and backup profiles together pass the limit by one. With
    // three backup profiles, the list ends at kMaxProfiles - 2 entries, and only the first one is
    // marked.
    for (int i = 0; many.size() + backup.profiles.size() <= std::size_t(kMaxProfiles); ++i)
        many.push_back(record(QStringLiteral("P%1").arg(i), QStringLiteral("01.01.2000"), 0, i == 0));
    // The P-numbered names match no one in the backup, so all three backup profiles would be added
    // and the total would pass the limit.
    const BackupMergePlan plan = planBackupMerge(many, logos, backup);
    EXPECT_TRUE(plan.refusal.contains(QStringLiteral("10000"))) << plan.refusal.toStdString();
    TempFolder target;
    EXPECT_THROW(applyBackupMerge(target.path(), many, 0, logos, backup, plan), RangeError);
    EXPECT_FALSE(target.exists("logo"));
    // One fewer fits.
    many.pop_back();
    // Dropping one existing profile brings the total exactly to the limit, and the limit itself is
    // allowed.
    EXPECT_TRUE(planBackupMerge(many, logos, backup).refusal.isEmpty());
}

TEST(ProfileBackupFile, IsTheDocumentedText)
{
    ProfileBackup backup;
    // The second name holds a percent sign and a line feed, the two characters that the text
    // format must escape.
    backup.profiles = {{QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 1, true},
                       {QStringLiteral("a%b\nc"), QStringLiteral("02.02.2002"), 0, false}};
    // The writer puts the bytes out as it is given them. This short byte string is not a whole
    // bitmap, and the reader's "logo not bmp" case shows that it would be refused on reading.
    backup.logos[1] = QByteArray("BMx");
    // Every line is tab-separated: the header with the format number, then per profile the mark,
    // the logo index, the date and the escaped name, then per logo its index and Base64 bytes. The
    // second name shows % turned into %25 and the line feed into %0A.
    const QByteArray body = "VELMORA-PROFILES\t1\n"
                            "profile\t1\t1\t01.01.1990\t\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0\n"
                            "profile\t0\t0\t02.02.2002\ta%25b%0Ac\n"
                            "logo\t1\tQk14\n";
    EXPECT_EQ(profileBackupBytes(backup), sealed(body));
}

TEST(ProfileBackupFile, RefusesForeignDamagedAndNewerFilesWithTheirReason)
{
    TempFolder folder;
    folder.write("logo/1.bmp", bmpBytes(Qt::red));
    const ProfileList profiles = {record(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 1, 1)};
    // A checksummed backup of one marked profile with one logo is the base for the damaged
    // variants.
    const QByteArray good = profileBackupBytes(makeProfileBackup(folder.path(), profiles, 0));
    ASSERT_EQ(refusalOf(good), QStringLiteral("(accepted)"));

    QByteArray flipped = good;
    // Changing the character after the first digit of the date turns 01.01.1990 into 02.01.1990.
    // The checksum no longer matches, while the file otherwise stays well formed.
    flipped[flipped.indexOf("01.01.1990") + 1] = '2';
    QByteArray cut = good;
    // Dropping 20 trailing bytes cuts into the checksum line, so no complete checksum line is
    // left.
    cut.chop(20);
    // A 16-pixel bitmap is a valid BMP of the wrong size, which is used for the size refusal.
    const QByteArray tiny = bmpBytes(Qt::red, 16).toBase64();
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty", QByteArray(), "это не копия профилей Velmora"},
        {"a profile file", datesBytes(profiles), "это не копия профилей Velmora"},
        {"newer", sealed("VELMORA-PROFILES\t2\nprofile\t1\t0\t01.01.1990\tA\n"), "более новой версией Velmora (формат 2)"},
        {"bad header", sealed("VELMORA-PROFILES\tx\n"), "неверная строка заголовка"},
        {"cut", cut, "нет строки контрольной суммы"},
        {"cut at a line end", good.left(good.lastIndexOf("sha256")), "нет строки контрольной суммы"},
        {"changed", flipped, "контрольная сумма не сходится"},
        {"text after the sum", good + "x\n", "нет строки контрольной суммы"},
        {"no profiles", sealed("VELMORA-PROFILES\t1\n"), "нет ни одного профиля"},
        {"unknown record", sealed("VELMORA-PROFILES\t1\nprofile\t1\t0\t01.01.1990\tA\nnote\tx\n"), "строка 3: неизвестная запись"},
        {"missing field", sealed("VELMORA-PROFILES\t1\nprofile\t1\t0\tA\n"), "строка 2: неизвестная запись"},
        {"bad mark", sealed("VELMORA-PROFILES\t1\nprofile\t2\t0\t01.01.1990\tA\n"), "строка 2: «2» — не число от 0 до 1"},
        {"missing logo", sealed("VELMORA-PROFILES\t1\nprofile\t1\t4\t01.01.1990\tA\n"), "ссылается на логотип 4"},
        {"logo not bmp", sealed("VELMORA-PROFILES\t1\nprofile\t1\t1\t01.01.1990\tA\nlogo\t1\tQk14\n"), "строка 3: логотип 1 — не рисунок BMP"},
        {"logo size", sealed("VELMORA-PROFILES\t1\nprofile\t1\t1\t01.01.1990\tA\nlogo\t1\t" + tiny + "\n"), "не размера 24х24"},
        {"not base64", sealed("VELMORA-PROFILES\t1\nprofile\t1\t1\t01.01.1990\tA\nlogo\t1\t@@\n"), "записан с ошибкой"},
        {"long name", sealed("VELMORA-PROFILES\t1\nprofile\t1\t0\t01.01.1990\t" + QByteArray(100, 'a') + "\n"), "имя длиннее 99"},
        {"not cp1251", sealed("VELMORA-PROFILES\t1\nprofile\t1\t0\t01.01.1990\t\xE4\xB8\xAD\n"), "знак «中»"},
        {"bad escape", sealed("VELMORA-PROFILES\t1\nprofile\t1\t0\t01.01.1990\ta%zz\n"), "неверная запись %XX"},
        {"not utf-8", sealed("VELMORA-PROFILES\t1\nprofile\t1\t0\t01.01.1990\ta%FF\n"), "текст не в UTF-8"},
    };
    for (const auto& c : cases) {
        const QString reason = refusalOf(c.bytes);
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << c.what << ": " << reason.toStdString();
    }
}

// Every field as the profile editor checks it; the reason names the profile
// (its number in the backup) and the field.
TEST(ProfileBackupFile, RefusesFieldsTheEditorWouldNotTakeNamingProfileAndField)
{
    // A full logo of the accepted size, used for the cut case and for the accepted file at the
    // end.
    const QByteArray good = bmpBytes(Qt::red);
    const QByteArray first = "VELMORA-PROFILES\t1\nprofile\t1\t0\t01.01.1990\tАнна\n";
    const struct {
        const char* what;
        QByteArray record;
        const char* reason;
    } cases[] = {
        {"no such day", "profile\t0\t0\t31.02.2000\tБорис\n", "профиль 2 («Борис»): дата рождения: «31.02.2000»"},
        {"no date", "profile\t0\t0\thello\tБорис\n", "профиль 2 («Борис»): дата рождения: «hello»"},
        {"empty date", "profile\t0\t0\t\tБорис\n", "профиль 2 («Борис»): дата рождения: дата рождения не указана"},
        {"date as typed", "profile\t0\t0\t1.3.1985\tБорис\n", "профиль 2 («Борис»): дата рождения: «1.3.1985»"},
        {"blank after date", "profile\t0\t0\t01.03.1985%20\tБорис\n", "профиль 2 («Борис»): дата рождения"},
        {"line feed", "profile\t0\t0\t01.03.1985\tБо%0Aрис\n", "профиль 2 («Бо\\x0aрис»): в имени управляющий знак"},
        {"tab", "profile\t0\t0\t01.03.1985\tБо%09рис\n", "профиль 2 («Бо\\x09рис»): в имени управляющий знак"},
        {"nul", "profile\t0\t0\t01.03.1985\tБорис%00\n", "профиль 2 («Борис\\x00»): в имени управляющий знак"},
        {"empty name", "profile\t0\t0\t01.03.1985\t\n", "профиль 2: имя пустое"},
        {"cut logo", "profile\t0\t1\t01.03.1985\tБорис\nlogo\t1\t" + good.left(good.size() - 40).toBase64() + "\n",
         "строка 4: логотип 1 — не рисунок BMP или рисунок обрезан"},
    };
    // Names that carry control characters are shown in the reason with those characters as
    // backslash-x escapes, as the expected texts spell out.
    for (const auto& c : cases) {
        const QString reason = refusalOf(sealed(first + c.record));
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << c.what << ": " << reason.toStdString();
        // Every field refusal starts with the line prefix, and a case that failed at a different
        // stage of the reader would not.
        EXPECT_TRUE(reason.startsWith(QStringLiteral("строка "))) << c.what;
    }
    // The accepted file brings together a leap day, a %25 escape in the name and a logo of the
    // right size, so none of these checks rejects valid data.
    EXPECT_EQ(refusalOf(sealed(first + "profile\t0\t1\t29.02.2000\tБорис 100%25\nlogo\t1\t" + good.toBase64() + "\n")),
              QStringLiteral("(accepted)"));
}

// What a backup may hold is bounded; beyond it the reason names the limit,
// and the program never writes a backup it would refuse to read.
TEST(ProfileBackupFile, RefusesMoreThanItMayHoldNamingTheLimit)
{
    QByteArray many = "VELMORA-PROFILES\t1\n";
    // The loop runs kMaxBackupProfiles + 1 times, one profile over the limit.
    for (int i = 0; i <= kMaxBackupProfiles; ++i)
        many += "profile\t0\t0\t01.01.1990\tИмя " + QByteArray::number(i) + "\n";
    EXPECT_EQ(refusalOf(sealed(many)), QStringLiteral("в копии больше 10000 профилей, а больше программа не загружает"));
    // Cutting at the last profile line drops exactly one profile, which leaves the backup at the
    // limit.
    many.truncate(many.lastIndexOf("profile"));
    EXPECT_EQ(parseProfileBackup(sealed(many)).profiles.size(), std::size_t(kMaxBackupProfiles));

    QByteArray bigLogo = bmpBytes(Qt::red);
    // The picture header still describes a valid bitmap, so only the byte count can trigger this
    // refusal.
    bigLogo += QByteArray(kMaxBackupLogoBytes, '\0'); // trailing bytes Qt would ignore
    EXPECT_TRUE(refusalOf(sealed("VELMORA-PROFILES\t1\nprofile\t1\t1\t01.01.1990\tA\nlogo\t1\t" + bigLogo.toBase64()
                                 + "\n"))
                    .contains(QStringLiteral("логотип 1 больше 16 КБ")));

    TempFolder folder;
    ProfileBackup tooMany;
    // Every profile here is valid, so the only reason to refuse is the count.
    tooMany.profiles.resize(kMaxBackupProfiles + 1, BackupProfile{QStringLiteral("A"), QStringLiteral("01.01.1990"), 0, false});
    try {
        // The writer checks the limit itself and refuses, so it never produces a file its own
        // reader would turn down.
        writeProfileBackup(folder.file("many.velmora-profiles"), tooMany);
        ADD_FAILURE() << "a backup beyond the limit was written";
    } catch (const ProfileBackupError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("10000"))) << e.text().toStdString();
    }
    // The refusal leaves nothing at the target path.
    EXPECT_FALSE(folder.exists("many.velmora-profiles"));
}

TEST(ProfileBackupFile, ReadingRefusesABigFileBeforeReadingIt)
{
    TempFolder folder;
    // 17 MiB of filler is above the 16 MB limit that the error message names.
    folder.write("big", QByteArray(17 * 1024 * 1024, 'x'));
    EXPECT_THROW(readProfileBackup(folder.file("big")), IoError);
    try {
        readProfileBackup(folder.file("big"));
    } catch (const IoError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("больше 16 МБ"))) << e.text().toStdString();
    }
}

} // namespace
