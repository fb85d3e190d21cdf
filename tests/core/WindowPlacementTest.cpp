/*
 * Checks fitOnScreens, which moves or shrinks a window rectangle into the available area of the
 * screen it lies on, or of the first screen when it lies on none. Traced against kScreens, a
 * 605-wide window at x 3000 ends at 3200 - 605 = 2595. One spanning 1800 to 2405 has its centre
 * past 1920, so it is raised onto the second screen at x 1920. One at y 90000 is pulled to 30 +
 * 1050 - 358 = 722.
 */
#include "core/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>

using namespace velmora;

namespace {

// Two screens side by side; the first (primary) has a panel at the top.
const QList<ScreenArea> kScreens = {
    {QRect(0, 0, 1920, 1080), QRect(0, 30, 1920, 1050)},
    {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)},
};

TEST(FitOnScreens, BoundsGoOntoTheScreenTheyLieOn)
{
    const struct {
        const char* what;
        QRect bounds;
        QRect placed;
    } cases[] = {
        {"fits: stays exact", QRect(103, 73, 605, 358), QRect(103, 73, 605, 358)},
        {"under the panel: moved down", QRect(103, 0, 605, 358), QRect(103, 30, 605, 358)},
        {"past the right edge of the second: moved back", QRect(3000, 100, 605, 358), QRect(2595, 100, 605, 358)},
        {"centre on the second: stays there", QRect(1800, 100, 605, 358), QRect(1920, 100, 605, 358)},
        {"taller than the screen: shrunk", QRect(100, 100, 605, 5000), QRect(100, 30, 605, 1050)},
        {"far away: the primary", QRect(-50000, 90000, 605, 358), QRect(0, 722, 605, 358)},
        {"no size: one pixel", QRect(200, 200, 0, 0), QRect(200, 200, 1, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitOnScreens(c.bounds, kScreens), c.placed) << c.what;
}

// Stored values are any 32-bit numbers; none may overflow on the way.
TEST(FitOnScreens, ExtremeCornersAreBroughtOnScreen)
{
    // A rectangle spanning every int is expected to become the primary's whole available area,
    // panel excluded.
    const QRect widest(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX));
    EXPECT_EQ(fitOnScreens(widest, kScreens), QRect(0, 30, 1920, 1050));
    // With the corners swapped the rectangle is inverted; only its landing inside the primary's
    // available area is checked.
    const QRect inverted(QPoint(INT_MAX, INT_MAX), QPoint(INT_MIN, INT_MIN));
    const QRect placed = fitOnScreens(inverted, kScreens);
    EXPECT_TRUE(kScreens[0].available.contains(placed)) << placed.x() << "," << placed.y();
    // With no screens at all, the bounds come back unchanged.
    EXPECT_EQ(fitOnScreens(QRect(5, 5, 10, 10), {}), QRect(5, 5, 10, 10));
}

} // namespace
