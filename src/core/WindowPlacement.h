#pragma once
// Where a window with stored bounds goes on the screens there are now:
// plain rectangle arithmetic, so it can be checked without a display.
#include <QList>
#include <QRect>
#include <QString>

namespace velmora {

struct ScreenArea {
    QRect geometry;  // the whole screen
    QRect available; // without panels and docks
};

// `bounds` moved, and shrunk where it is larger, into the available area of
// the screen holding its centre (else its top-left corner, else the first
// screen, the primary one). Bounds that fit stay exact. Any corners are
// taken, also ones whose width does not fit an int. No screens: unchanged.
QRect fitOnScreens(const QRect& bounds, const QList<ScreenArea>& screens);

// Whether a window's place on the platform named is its own to keep: a
// Wayland compositor places (and may tile) windows itself and reports no
// position, so what it shows is not stored.
bool windowPlaceIsKept(const QString& platformName);

} // namespace velmora
