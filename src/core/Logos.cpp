/*
 * Keeps the logo list in memory and moves logos between it and the logo folder. LogoList holds the
 * built-in face at index 0, so lookups can fall back to it and each appended image takes the next
 * index. scanLogoFolder reads the numbered files through readWholeFile and bitmapFromBytes, which
 * rejects cut-short bitmaps before Qt decodes them. loadLogos appends what the scan accepts and
 * only afterwards throws about the rest. importLogo re-encodes a checked source as BMP and hands
 * it to storeLogo, which writes the file before the list grows.
 */
#include "core/Logos.h"

#include "core/Errors.h"
#include "core/FileIo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cstdlib>

namespace velmora {

// Slot 0 is filled here, so images_ is never empty and image() can fall back to front().
LogoList::LogoList()
{
    images_.push_back(builtInLogo());
}

const QImage& LogoList::image(int index) const
{
    // A profile may name a logo that is no longer there: it shows the built-in one.
    if (index < 0 || index >= count())
        return images_.front();
    return images_[static_cast<std::size_t>(index)];
}

// Refuses once 256 images are held; the new index is the old count, e.g. 3 when the list held 3.
int LogoList::append(const QImage& image)
{
    if (count() >= kMaxCount)
        throw RangeError(QCoreApplication::translate("velmora::Logos", "Больше %1 логотипов хранить нельзя").arg(kMaxCount));
    images_.push_back(image);
    return count() - 1;
}

QImage builtInLogo()
{
    QImage image(LogoList::kSize, LogoList::kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 1.2));
    p.setBrush(QColor(0xff, 0xd4, 0x1f));
    p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x2a, 0x10));
    p.drawEllipse(QRectF(7.2, 7.5, 3, 4));
    p.drawEllipse(QRectF(13.8, 7.5, 3, 4));
    QPainterPath smile;
    smile.moveTo(6.5, 14);
    smile.cubicTo(8.5, 19.5, 15.5, 19.5, 17.5, 14);
    p.setPen(QPen(QColor(0x3a, 0x2a, 0x10), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    return image;
}

namespace {
// Far above any 24x24 bitmap, low enough that a stray big file is refused
// before it is read into memory.
constexpr qint64 kMaxBitmapFileBytes = 16 * 1024 * 1024;
} // namespace

namespace {

// Assembles size bytes starting at at, least significant first: bytes 36 00 00 00 give 54. Callers
// check that the bytes are there.
quint32 littleEndian(const QByteArray& bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Qt reads a bitmap whose pixels are cut short as a whole picture with
// the missing rows left blank; the header tells how many bytes the pixels
// of an uncompressed one take.
bool pixelsCutShort(const QByteArray& bytes)
{
    // 26 bytes cover the core-header fields read below, which end at byte 25.
    if (bytes.size() < 26 || !bytes.startsWith("BM"))
        return false; // the reader names what is wrong with it
    const quint32 pixelsAt = littleEndian(bytes, 10, 4);
    const quint32 headerSize = littleEndian(bytes, 14, 4);
    qint64 width = 0, height = 0, bitsPerPixel = 0, compression = 0;
    // A 12-byte core header has 16-bit unsigned sizes. A header of 40 bytes or more has signed
    // 32-bit sizes and needs 34 bytes to reach the compression field.
    if (headerSize == 12) {
        width = littleEndian(bytes, 18, 2);
        height = littleEndian(bytes, 20, 2);
        bitsPerPixel = littleEndian(bytes, 24, 2);
    } else if (headerSize >= 40 && bytes.size() >= 34) {
        width = static_cast<qint32>(littleEndian(bytes, 18, 4));
        height = static_cast<qint32>(littleEndian(bytes, 22, 4));
        bitsPerPixel = littleEndian(bytes, 28, 2);
        compression = littleEndian(bytes, 30, 4);
    } else {
        return false;
    }
    // The cap also keeps the byte products below well inside qint64.
    if (std::abs(width) > 65535 || std::abs(height) > 65535)
        return false; // no logo either way; the size check says so
    // Run-length and embedded JPEG/PNG pixels have no fixed size.
    constexpr int kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields)
        return false;
    // Rows are padded to 4 bytes. At 24 bits, a 24-pixel row takes (576 + 31) / 32 * 4 = 72 bytes,
    // so 24 rows take 1728; with pixels at 54 the file needs 1782 bytes. A negative height counts
    // by its size.
    const qint64 rowBytes = (std::abs(width) * bitsPerPixel + 31) / 32 * 4;
    return static_cast<qint64>(bytes.size()) < static_cast<qint64>(pixelsAt) + rowBytes * std::abs(height);
}

} // namespace

QImage bitmapFromBytes(const QByteArray& bytes, const QString& path)
{
    // Checked first because Qt would otherwise return a partly blank picture and no error.
    if (pixelsCutShort(bytes))
        throw IoError(QCoreApplication::translate("velmora::Logos", "Файл %1 не является рисунком BMP: рисунок обрезан")
                          .arg(QDir::toNativeSeparators(path)));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is fixed and not sniffed, so another image format fails as no bitmap.
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull())
        throw IoError(QCoreApplication::translate("velmora::Logos", "Файл %1 не является рисунком BMP: %2")
                          .arg(QDir::toNativeSeparators(path), reader.errorString()));
    return image;
}

QImage loadBitmap(const QString& path)
{
    // Reading the bytes first tells a missing, unreadable or non-regular file
    // (a folder, a pipe) apart from one that is no bitmap.
    return bitmapFromBytes(readWholeFile(path, kMaxBitmapFileBytes), path);
}

namespace {
// A message box with more lines than this no longer fits on a screen.
constexpr int kNamedLogoProblems = 5;
} // namespace


std::vector<LogoFile> scanLogoFolder(const QString& programFolder, QStringList* problems)
{
    // The scan stops at the first number with neither a file nor a link, so a gap hides every
    // later file. A folder or dangling link at a number is recorded as a problem, and the next
    // number is tried.
    std::vector<LogoFile> found;
    for (int n = 1;; ++n) {
        const QString path = logoFilePath(programFolder, n);
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            break;
        LogoFile file;
        file.path = path;
        try {
            file.bytes = readWholeFile(path, kMaxBitmapFileBytes);
            file.image = bitmapFromBytes(file.bytes, path);
        } catch (const IoError& e) {
            if (problems)
                *problems << e.text();
            continue;
        }
        // A readable bitmap of the wrong size is skipped without an entry in problems.
        if (file.image.width() != LogoList::kSize || file.image.height() != LogoList::kSize)
            continue;
        // Images beyond the list's capacity are never shown.
        if (static_cast<int>(found.size()) + 1 >= LogoList::kMaxCount)
            break;
        // At most 255 files are kept: with 255 found, 255 + 1 reaches kMaxCount, which leaves slot
        // 0 for the built-in face.
        found.push_back(std::move(file));
    }
    return found;
}

void loadLogos(const QString& programFolder, LogoList& logos)
{
    QStringList problems; // each with its cause
    // Stops at kMaxCount when the list already held images, so append never throws here.
    for (const LogoFile& file : scanLogoFolder(programFolder, &problems)) {
        if (logos.count() >= LogoList::kMaxCount)
            break;
        logos.append(file.image);
    }
    // Thrown after appending, so the list keeps every logo that loaded.
    const int problemCount = static_cast<int>(problems.size());
    if (problemCount == 0)
        return;
    if (problemCount <= kNamedLogoProblems)
        throw IoError(QCoreApplication::translate("velmora::Logos", "Не удалось загрузить логотипы:\n%1").arg(problems.join(QLatin1Char('\n'))));
    // The causes hold file names: filled in at once, so a "%1" in one stays.
    throw IoError(QCoreApplication::translate("velmora::Logos", "Не удалось загрузить логотипы из папки %1 — всего %n файлов. "
                                                "Первые %2:\n%3\nОстальные тоже пропущены.",
                                                nullptr, problemCount)
                      .arg(QDir::toNativeSeparators(logoFolderPath(programFolder)),
                           QString::number(kNamedLogoProblems),
                           problems.mid(0, kNamedLogoProblems).join(QLatin1Char('\n'))));
}

LogoImport importLogo(const QString& programFolder, LogoList& logos, const QString& sourcePath)
{
    LogoImport result;
    // An unreadable source throws before anything is written; a wrong size is a status, not an
    // exception.
    const QImage image = loadBitmap(sourcePath);
    if (image.width() != LogoList::kSize || image.height() != LogoList::kSize) {
        result.status = LogoImportStatus::WrongSize;
        return result;
    }
    // Qt re-encodes the decoded picture; the source bytes are not copied.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        throw IoError(QCoreApplication::translate("velmora::Logos", "Не удалось подготовить рисунок %1").arg(QDir::toNativeSeparators(sourcePath)));
    return storeLogo(programFolder, logos, image, bytes);
}

LogoImport storeLogo(const QString& programFolder, LogoList& logos, const QImage& image, const QByteArray& fileBytes)
{
    LogoImport result;
    if (logos.count() >= LogoList::kMaxCount) {
        result.status = LogoImportStatus::TooMany;
        return result;
    }
    if (!ensureFolder(logoFolderPath(programFolder))) {
        result.status = LogoImportStatus::FolderFailed;
        return result;
    }
    // The file number starts at the index the picture will get. With the face plus 1.bmp and 2.bmp
    // loaded, the count is 3, so the file is logo/3.bmp; an existing 3.bmp moves it to 4.
    const int index = logos.count();
    int number = index;
    while (QFileInfo::exists(logoFilePath(programFolder, number)))
        ++number;
    result.filePath = logoFilePath(programFolder, number);
    // Written before append, so a failed write throws and leaves the list unchanged.
    writeFileAtomically(result.filePath, fileBytes, Writer::DataOwner);
    result.imageIndex = logos.append(image);
    return result;
}

QString logoImportMessage(const LogoImport& result, const QString& sourcePath)
{
    switch (result.status) {
    case LogoImportStatus::Imported:
        return QString();
    case LogoImportStatus::WrongSize:
        return QCoreApplication::translate("velmora::Logos", "Файл логотипа (%1) должен быть размера 24х24.")
            .arg(QDir::toNativeSeparators(sourcePath));
    case LogoImportStatus::FolderFailed:
        return QCoreApplication::translate("velmora::Logos", "Не могу создать каталог для логотипов!");
    case LogoImportStatus::TooMany:
        return QCoreApplication::translate("velmora::Logos", "Логотипов уже %1 — больше добавить нельзя. Выберите один из имеющихся.")
            .arg(LogoList::kMaxCount);
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

} // namespace velmora
