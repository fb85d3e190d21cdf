#pragma once
// The logo image list: the built-in face at 0, then logo/1.bmp, 2.bmp, ...
#include "core/LogoPaths.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace velmora {

class LogoList {
public:
    static constexpr int kSize = 24;
    static constexpr int kMaxCount = 256; // a profile stores the index in a byte

    LogoList(); // holds the built-in logo only

    int count() const { return static_cast<int>(images_.size()); }
    const QImage& image(int index) const;
    int append(const QImage& image); // returns the new index

private:
    std::vector<QImage> images_;
};

QImage builtInLogo();

// Appends logo/1.bmp, 2.bmp, ... until a number has no file. Files that are
// not 24x24 are skipped, and so are the ones that cannot be read or are no
// bitmaps; after loading all the others an IoError names each of those with
// its own cause (unreadable, a folder, a pipe, not a BMP).
void loadLogos(const QString& programFolder, LogoList& logos);

// One logo file that loadLogos takes: its path, its bytes as stored and its
// picture. File i of the scan is image i + 1 of the list.
struct LogoFile {
    QString path;
    QByteArray bytes;
    QImage image;
};

// The files loadLogos takes, in list order; the causes of the files it
// skips as unreadable go to `problems` when given.
std::vector<LogoFile> scanLogoFolder(const QString& programFolder, QStringList* problems = nullptr);

// Loads bitmaps the way loadLogos does; throws IoError naming the file and
// the cause when it is missing, unreadable, not a regular file or no bitmap.
QImage loadBitmap(const QString& path);
// The bitmap held in bytes; path only names it in the error.
QImage bitmapFromBytes(const QByteArray& bytes, const QString& path);

enum class LogoImportStatus { Imported, WrongSize, FolderFailed, TooMany };

struct LogoImport {
    LogoImportStatus status = LogoImportStatus::Imported;
    int imageIndex = -1;  // the new image index when imported
    QString filePath;     // the logo file written when imported
};

// Imports the bitmap at sourcePath: checks it is 24x24, creates the logo
// folder, appends it to the list and saves it as logo/<n>.bmp. The file is
// never written over an existing one: n is the first free number at or above
// the new image index. Throws IoError when the source is not a readable
// bitmap or the file cannot be written (nothing is then added).
LogoImport importLogo(const QString& programFolder, LogoList& logos, const QString& sourcePath);

// Stores a 24x24 picture the way importLogo does, writing fileBytes as the
// logo file unchanged (TooMany and FolderFailed refuse it).
LogoImport storeLogo(const QString& programFolder, LogoList& logos, const QImage& image, const QByteArray& fileBytes);

// The message for a refused import ("Файл логотипа (...) должен быть размера
// 24х24.", ...); empty for an imported one.
QString logoImportMessage(const LogoImport& result, const QString& sourcePath);

} // namespace velmora
