/*
 * Places a stored window rectangle on the current screens in 64-bit arithmetic. fitOnScreens picks
 * a screen, takes its available area (or its whole geometry when that is empty), and clamps each
 * axis with fitAxis. windowPlaceIsKept tells, by platform name, whether a position is stored at
 * all.
 */
#include "core/WindowPlacement.h"

#include <algorithm>

namespace velmora {

namespace {

// Containment in 64 bits: a rectangle's far edge may lie beyond an int.
bool holds(const QRect& area, qint64 x, qint64 y)
{
    return !area.isEmpty() && x >= area.left() && x <= area.right() && y >= area.top() && y <= area.bottom();
}

// One axis: the length shrunk to the area, the start moved into it.
void fitAxis(qint64 start, qint64 length, qint64 areaStart, qint64 areaLength, qint64& fittedStart,
             qint64& fittedLength)
{
    // For example, start 900, length 300 and area 0..1023 give length 300 and a start clamped to
    // at most 724, so 724.
    fittedLength = std::clamp<qint64>(length, 1, areaLength);
    fittedStart = std::clamp<qint64>(start, areaStart, areaStart + areaLength - fittedLength);
}

} // namespace

QRect fitOnScreens(const QRect& bounds, const QList<ScreenArea>& screens)
{
    if (screens.isEmpty())
        return bounds;
    const qint64 left = bounds.left();
    const qint64 top = bounds.top();
    // QRect's right() is left + width - 1, so the width is recomputed in 64 bits to stay exact for
    // far-off corners.
    const qint64 width = qint64(bounds.right()) - left + 1;
    const qint64 height = qint64(bounds.bottom()) - top + 1;
    const qint64 centreX = (left + bounds.right()) / 2;
    const qint64 centreY = (top + bounds.bottom()) / 2;

    const ScreenArea* screen = &screens.front();
    const auto holding = [&](qint64 x, qint64 y) {
        return std::find_if(screens.begin(), screens.end(),
                            [&](const ScreenArea& s) { return holds(s.geometry, x, y); });
    };
    if (auto found = holding(centreX, centreY); found != screens.end())
        screen = &*found;
    else if (auto corner = holding(left, top); corner != screens.end())
        screen = &*corner;
    const QRect area = screen->available.isEmpty() ? screen->geometry : screen->available;
    // When both areas are empty, there is nothing to fit into, so the rectangle is returned
    // unchanged.
    if (area.isEmpty())
        return bounds;

    qint64 x = 0, w = 0, y = 0, h = 0;
    fitAxis(left, width, area.left(), qint64(area.right()) - area.left() + 1, x, w);
    fitAxis(top, height, area.top(), qint64(area.bottom()) - area.top() + 1, y, h);
    // Inside an int-sized area, so every value fits an int again.
    return QRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
}

bool windowPlaceIsKept(const QString& platformName)
{
    return !platformName.startsWith(QLatin1String("wayland"));
}

} // namespace velmora
