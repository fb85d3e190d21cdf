#pragma once
// The logo image list: the built-in face at 0, then logo/1.bmp, 2.bmp, ...
#include <QImage>
#include <QString>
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
QString LogoFolder(const QString& programFolder);
QString LogoFilePath(const QString& programFolder, int number);

// Appends logo/1.bmp, 2.bmp, ... until a number has no file. Files that are
// not 24x24 are skipped. A file that is not a readable bitmap throws IoError;
// the images appended before it stay.
void LoadLogos(const QString& programFolder, LogoList& logos);

// Checks and stores an imported logo. Returns the image index. Never
// overwrites an existing file: the file number is the first free one at or
// above the image index. Throws IoError or RangeError.
struct LogoImport {
    int imageIndex = 0;
    QString filePath;
};
LogoImport ImportLogo(const QString& programFolder, LogoList& logos, const QImage& image);

} // namespace velmora
