/*
 * Loads numbered 24x24 BMP logos from a program folder's logo subfolder into a LogoList whose
 * first entry is the built-in face, then imports new logos into that folder. Loading stops at the
 * first missing number, skips files of the wrong size or that are no bitmap, keeps the rest and
 * reports what it skipped in one IoError. Importing picks the next free file number, appends the
 * image and refuses wrong sizes, a full list or an uncreatable folder without writing anything.
 */
#include "core/Errors.h"
#include "core/Logos.h"
#include "support/LanguageScope.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::TempFolder;
using velmora::test::LanguageScope;

namespace {

// Encodes a square filled with one colour as BMP bytes in memory, so each test can lay down valid
// 24x24 logos next to 32x32 ones that loading must skip.
QByteArray bmp(int size, QColor color)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The folder argument is unused; the result is relative, as TempFolder::write and read take it.
QString logoPath(const TempFolder&, int n) { return QStringLiteral("logo/%1.bmp").arg(n); }

TEST(BuiltInLogo, IsAYellowFace24x24)
{
    const QImage face = builtInLogo();
    EXPECT_EQ(face.size(), QSize(24, 24));
    // (5, 12) lies on the left of the middle row, inside the yellow face: a high red and green
    // with little blue.
    const QColor centreLeft = face.pixelColor(5, 12);
    EXPECT_GT(centreLeft.red(), 200);
    EXPECT_GT(centreLeft.green(), 180);
    EXPECT_LT(centreLeft.blue(), 80);
}

// Files 1, 2, 3 and 5: 2.bmp is 32x32 and skipped, and the missing 4.bmp ends the scan. The count
// of 3 is the built-in logo plus 1.bmp and 3.bmp, so 3.bmp becomes image 2.
TEST(loadLogos, WrongSizesAreSkippedAndTheNumberingGoesOn)
{
    TempFolder f;
    f.write(logoPath(f, 1), bmp(24, Qt::red));
    f.write(logoPath(f, 2), bmp(32, Qt::green));
    f.write(logoPath(f, 3), bmp(24, Qt::blue));
    f.write(logoPath(f, 5), bmp(24, Qt::black)); // after the gap at 4: not loaded
    LogoList logos;
    loadLogos(f.path(), logos);
    ASSERT_EQ(logos.count(), 3);
    EXPECT_EQ(logos.image(1).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(logos.image(2).pixelColor(0, 0), QColor(Qt::blue));
}

// Without a logo folder nothing throws and only the built-in logo at index 0 is listed.
TEST(loadLogos, NoFolderLeavesTheBuiltInLogoOnly)
{
    TempFolder f;
    LogoList logos;
    loadLogos(f.path(), logos);
    EXPECT_EQ(logos.count(), 1);
}

TEST(loadLogos, AFileThatIsNotABitmapIsNamedAndTheOthersStillLoad)
{
    TempFolder f;
    f.write(logoPath(f, 1), bmp(24, Qt::red));
    f.write(logoPath(f, 2), "this is not a bitmap");
    f.write(logoPath(f, 3), bmp(24, Qt::blue));
    LogoList logos;
    try {
        loadLogos(f.path(), logos);
        // Reached only if loadLogos returns without throwing.
        FAIL() << "expected an error";
    } catch (const IoError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("2.bmp"))) << e.what();
    }
    // The error comes after the whole scan: the built-in logo, 1.bmp and 3.bmp are all in the
    // list.
    EXPECT_EQ(logos.count(), 3);
}

// What loading the folder's logos reports; empty when nothing.
QString loadLogosMessage(const QString& folder, LogoList& logos)
{
    // The list is filled even when an IoError is thrown, so callers can check both.
    try {
        loadLogos(folder, logos);
    } catch (const IoError& e) {
        return e.text();
    }
    return QString();
}

// Many bad files: one short message with their number and the first few
// names, whatever the number (a box per line would outgrow the screen).
TEST(loadLogos, ManyUnreadableFilesGiveOneShortMessage)
{
    // Of 41 files only 20.bmp is a bitmap: 40 bad ones, and the list ends with 2 entries.
    TempFolder f;
    for (int n = 1; n <= 41; ++n)
        f.write(logoPath(f, n), n == 20 ? bmp(24, Qt::red) : QByteArray("not a bitmap"));
    LogoList logos;
    const QString message = loadLogosMessage(f.path(), logos);
    EXPECT_EQ(logos.count(), 2);
    // At most seven line breaks means at most eight lines, however many files fail.
    EXPECT_LE(message.count(QLatin1Char('\n')), 7) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("всего 40 файлов"))) << message.toStdString();
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(message.contains(QStringLiteral("/%1.bmp").arg(n))) << n;
    EXPECT_FALSE(message.contains(QStringLiteral("/6.bmp")));
    EXPECT_TRUE(message.contains(f.file(QStringLiteral("logo"))));
}

// The number of skipped files in the language's plural forms, and the
// message whole in English.
TEST(loadLogos, SkippedFilesAreCountedInEitherLanguage)
{
    const struct {
        Language language;
        int files;
        const char* count;
    } cases[] = {
        {Language::Russian, 21, "всего 21 файл."},
        {Language::Russian, 23, "всего 23 файла."},
        {Language::Russian, 25, "всего 25 файлов."},
        {Language::English, 21, "21 files in all."},
    };
    // Each case needs a fresh folder, since the number of bad files differs, and its own language
    // scope. In Russian 21 takes "файл", 23 "файла" and 25 "файлов"; English keeps "files".
    for (const auto& c : cases) {
        const LanguageScope scope(c.language);
        TempFolder f;
        for (int n = 1; n <= c.files; ++n)
            f.write(logoPath(f, n), QByteArray("not a bitmap"));
        LogoList logos;
        const QString message = loadLogosMessage(f.path(), logos);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.count))) << message.toStdString();
        EXPECT_TRUE(message.contains(f.file(QStringLiteral("logo/5.bmp")))) << message.toStdString();
        EXPECT_EQ(velmora::test::hasCyrillic(message), c.language == Language::Russian) << message.toStdString();
    }
}

TEST(LogoList, OutOfRangeIndexShowsTheBuiltInLogo)
{
    LogoList logos;
    // An index past the end falls back to the built-in logo.
    EXPECT_EQ(logos.image(200), logos.image(0));
}

// Each test gets an empty program folder, a separate source folder for the file to import, and a
// list holding only the built-in logo.
class ImportLogoTest : public ::testing::Test {
protected:
    TempFolder program;
    TempFolder source;
    LogoList logos;
};

TEST_F(ImportLogoTest, ImportSavesTheNextNumberAndAppends)
{
    for (int n = 1; n <= 3; ++n)
        program.write(logoPath(program, n), bmp(24, Qt::gray));
    loadLogos(program.path(), logos);
    source.write(QStringLiteral("new.bmp"), bmp(24, Qt::magenta));
    // Three loaded files plus the built-in logo make four entries, so the import becomes image 4
    // and file logo/4.bmp.
    const LogoImport result = importLogo(program.path(), logos, source.file(QStringLiteral("new.bmp")));
    EXPECT_EQ(result.status, LogoImportStatus::Imported);
    EXPECT_EQ(result.imageIndex, 4);
    EXPECT_EQ(result.filePath, program.file(QStringLiteral("logo/4.bmp")));
    EXPECT_EQ(logos.count(), 5);
    LogoList reloaded;
    loadLogos(program.path(), reloaded);
    EXPECT_EQ(reloaded.image(4).pixelColor(3, 3), QColor(Qt::magenta));
}

TEST_F(ImportLogoTest, NeverOverwritesAFileThatLoadLogosSkipped)
{
    // The 32x32 file is skipped on load, so the list has only the built-in logo while the number 1
    // on disk is taken.
    program.write(logoPath(program, 1), bmp(32, Qt::gray)); // skipped: image 1 is free, file 1 is not
    loadLogos(program.path(), logos);
    const QByteArray skipped = program.read(logoPath(program, 1));
    source.write(QStringLiteral("new.bmp"), bmp(24, Qt::magenta));
    const LogoImport result = importLogo(program.path(), logos, source.file(QStringLiteral("new.bmp")));
    // Image index 1 follows the list, but the file number 2 follows the disk, so the skipped file
    // is kept.
    EXPECT_EQ(result.imageIndex, 1);
    EXPECT_EQ(result.filePath, program.file(QStringLiteral("logo/2.bmp")));
    EXPECT_EQ(program.read(logoPath(program, 1)), skipped);
    LogoList reloaded;
    loadLogos(program.path(), reloaded);
    // On reload 1.bmp is skipped again and 2.bmp loads as image 1, the index the import was given.
    EXPECT_EQ(reloaded.count(), 2); // the import comes back at the same index
}

TEST_F(ImportLogoTest, RefusalsWriteNothing)
{
    source.write(QStringLiteral("big.bmp"), bmp(32, Qt::red));
    const QString big = source.file(QStringLiteral("big.bmp"));
    // A 32x32 source gives WrongSize before the logo folder is made.
    LogoImport result = importLogo(program.path(), logos, big);
    EXPECT_EQ(result.status, LogoImportStatus::WrongSize);
    EXPECT_EQ(logoImportMessage(result, big),
              QStringLiteral("Файл логотипа (") + big + QStringLiteral(") должен быть размера 24х24."));
    EXPECT_FALSE(program.exists(QStringLiteral("logo")));

    source.write(QStringLiteral("ok.bmp"), bmp(24, Qt::red));
    // A plain file named logo where the folder belongs makes the folder impossible to create.
    program.write(QStringLiteral("logo"), "a file, not a folder");
    result = importLogo(program.path(), logos, source.file(QStringLiteral("ok.bmp")));
    EXPECT_EQ(result.status, LogoImportStatus::FolderFailed);
    EXPECT_EQ(logoImportMessage(result, QString()), QStringLiteral("Не могу создать каталог для логотипов!"));
    EXPECT_EQ(logos.count(), 1);

    source.write(QStringLiteral("text.bmp"), "not a picture");
    // A source that is no picture throws rather than returning a status, and the list stays
    // untouched.
    EXPECT_THROW(importLogo(program.path(), logos, source.file(QStringLiteral("text.bmp"))), IoError);
    EXPECT_EQ(logos.count(), 1);
}

TEST_F(ImportLogoTest, The257thLogoIsRefused)
{
    const QImage image(24, 24, QImage::Format_RGB32);
    // Appending in memory fills the list to its limit without any logo files on disk.
    while (logos.count() < LogoList::kMaxCount)
        logos.append(image);
    source.write(QStringLiteral("ok.bmp"), bmp(24, Qt::red));
    const LogoImport result = importLogo(program.path(), logos, source.file(QStringLiteral("ok.bmp")));
    EXPECT_EQ(result.status, LogoImportStatus::TooMany);
    EXPECT_FALSE(logoImportMessage(result, QString()).isEmpty());
    EXPECT_FALSE(program.exists(QStringLiteral("logo")));
    // The list itself refuses growth past kMaxCount, not only importLogo.
    EXPECT_THROW(logos.append(image), RangeError);
}

} // namespace
