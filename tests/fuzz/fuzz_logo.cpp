// One logo file: either refused with an error or a real picture.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/Logos.h"

#include <QImageReader>

using namespace velmora;
using velmora::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The cap is set once per process through a static initialiser, so every input is decoded
    // under the same limit on what an image may claim to allocate.
    static const bool limited = [] {
        QImageReader::setAllocationLimit(64); // MB: what a bitmap may claim
        return true;
    }();
    (void)limited;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage image = bitmapFromBytes(bytes, QStringLiteral("fuzz.bmp"));
        require(!image.isNull() && image.width() > 0 && image.height() > 0, "a loaded bitmap has pixels");
        LogoList logos;
        // Only a picture of exactly LogoList::kSize on each side is appended; in a fresh list the
        // check expects it at index 1 and read back unchanged.
        if (image.width() == LogoList::kSize && image.height() == LogoList::kSize)
            require(logos.append(image) == 1 && logos.image(1) == image, "a 24x24 picture joins the list");
    } catch (const IoError& e) {
        require(e.text().contains(QStringLiteral("fuzz.bmp")), "the error names the file");
    }
    return 0;
}
