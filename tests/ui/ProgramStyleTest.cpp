/*
 * Checks that the style made by createProgramStyle gives the standard left, right and down arrow
 * icons exactly as the application's own style gives them. Each pair of icons must offer the same
 * available sizes and draw identical pixels at eight sizes, device pixel ratios 1 and 2, and
 * normal and disabled modes.
 */
#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <gtest/gtest.h>
#include <memory>

namespace velmora::test {
namespace {

// The icons the program style reads lazily look exactly as the style's own,
// at every size, scale and mode they are drawn in.
TEST(ProgramStyle, LazyStandardIconsMatchTheStylesOwn)
{
    // The unique_ptr owns the created style and deletes it when the test ends, while the style
    // from QApplication::style() stays owned by the application.
    const std::unique_ptr<QStyle> program(createProgramStyle());
    QStyle* own = QApplication::style();
    for (const QStyle::StandardPixmap icon : {QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight, QStyle::SP_ArrowDown}) {
        const QIcon lazy = program->standardIcon(icon);
        const QIcon reference = own->standardIcon(icon);
        // EXPECT rather than ASSERT, so a size mismatch still lets the pixel checks below report
        // which size, scale and mode differ.
        EXPECT_EQ(lazy.availableSizes(), reference.availableSizes()) << icon;
        for (const int size : {8, 12, 16, 24, 32, 64, 128, 200}) {
            for (const qreal scale : {1.0, 2.0}) {
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                    const QImage got = lazy.pixmap(QSize(size, size), scale, mode).toImage();
                    const QImage want = reference.pixmap(QSize(size, size), scale, mode).toImage();
                    // Both images are converted to ARGB32 first, so two renderings that differ
                    // only in pixel format, and not in their pixels, still compare equal.
                    EXPECT_TRUE(got.convertToFormat(QImage::Format_ARGB32)
                                == want.convertToFormat(QImage::Format_ARGB32))
                        << "icon " << icon << ", size " << size << ", scale " << scale << ", mode " << mode;
                }
            }
        }
    }
}

} // namespace
} // namespace velmora::test
