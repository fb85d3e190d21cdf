// A whole logo folder: the input is cut into files 1.bmp, 2.bmp ... (at most
// eight) at each record separator byte 0x1E; loading keeps the built-in logo first and never more than a byte
// can index, and any error names a file of the folder.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/Logos.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

using namespace velmora;
using velmora::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool limited = [] {
        QImageReader::setAllocationLimit(64);
        return true;
    }();
    (void)limited;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString program = velmora::fuzz::scratchFolder();
    QDir(logoFolderPath(program)).removeRecursively();
    QDir().mkpath(logoFolderPath(program));
    const QList<QByteArray> parts = bytes.split('\x1e');
    const int files = static_cast<int>(std::min<qsizetype>(parts.size(), 8));
    for (int n = 1; n <= files; ++n) {
        QFile file(logoFilePath(program, n));
        require(file.open(QIODevice::WriteOnly) && file.write(parts[n - 1]) == parts[n - 1].size(), "a logo file is written");
    }
    LogoList logos;
    try {
        loadLogos(program, logos);
    } catch (const IoError& e) {
        require(e.text().contains(QStringLiteral(".bmp")), "the error names a logo file");
    }
    require(logos.count() >= 1 && logos.count() <= 1 + files, "the built-in logo and at most one image a file");
    for (int i = 1; i < logos.count(); ++i)
        require(logos.image(i).size() == QSize(LogoList::kSize, LogoList::kSize), "only 24x24 pictures are kept");
    return 0;
}
