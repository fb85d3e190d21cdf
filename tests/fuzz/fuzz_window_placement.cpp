// The main window's stored bounds, any four 32-bit values, placed on one to
// four screens: the result lies wholly inside one screen's usable area and
// has a size, and bounds that already fit where they lie stay exact.
#include "FuzzSupport.h"
#include "core/WindowPlacement.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace velmora;
using velmora::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // Screens as a desktop has them: side by side or anywhere, each with a
    // usable area inside it (panels and docks taken off).
    QList<ScreenArea> screens;
    const int screenCount = in.ConsumeIntegralInRange<int>(1, 4);
    for (int i = 0; i < screenCount; ++i) {
        const QRect geometry(in.ConsumeIntegralInRange<int>(-20000, 20000), in.ConsumeIntegralInRange<int>(-20000, 20000),
                             in.ConsumeIntegralInRange<int>(1, 8000), in.ConsumeIntegralInRange<int>(1, 8000));
        const int cutLeft = in.ConsumeIntegralInRange<int>(0, geometry.width() - 1);
        const int cutTop = in.ConsumeIntegralInRange<int>(0, geometry.height() - 1);
        const QRect available(geometry.left() + cutLeft, geometry.top() + cutTop,
                              in.ConsumeIntegralInRange<int>(1, geometry.width() - cutLeft),
                              in.ConsumeIntegralInRange<int>(1, geometry.height() - cutTop));
        screens.append({geometry, available});
    }
    // The stored left, top, width and height, as the settings file holds them.
    const qint64 left = in.ConsumeIntegral<std::int32_t>();
    const qint64 top = in.ConsumeIntegral<std::int32_t>();
    const qint64 width = in.ConsumeIntegral<std::int32_t>();
    const qint64 height = in.ConsumeIntegral<std::int32_t>();
    const auto clampInt = [](qint64 v) {
        return static_cast<int>(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    const QRect bounds(QPoint(clampInt(left), clampInt(top)), QPoint(clampInt(left + width - 1), clampInt(top + height - 1)));

    const QRect placed = fitOnScreens(bounds, screens);
    require(placed.width() >= 1 && placed.height() >= 1, "the window has a size");
    bool inside = false;
    for (const ScreenArea& screen : screens)
        inside = inside || screen.available.contains(placed);
    require(inside, "the window lies wholly inside a screen's usable area");
    for (const ScreenArea& screen : screens) {
        // QRect::contains takes a rectangle with its corners swapped as if it
        // were the right way round; stored bounds like that do not fit.
        if (bounds.isValid() && screen.available.contains(bounds) && screen.geometry.contains(bounds.center())) {
            bool centreOnEarlier = false;
            for (const ScreenArea& other : screens) {
                if (&other == &screen)
                    break;
                centreOnEarlier = centreOnEarlier || other.geometry.contains(bounds.center());
            }
            if (!centreOnEarlier)
                require(placed == bounds, "bounds that fit stay exact");
        }
    }
    return 0;
}
