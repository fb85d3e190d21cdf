#pragma once
// Plain drawing functions of the analysis windows. They take a painter and
// the values to draw, so they can be exercised on a QImage without a window.
#include "core/Calc.h"
#include "core/SettingsStore.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace velmora {

// 0x00BBGGRR -> QColor.
QColor toQColor(Color color);

// WCAG 2 contrast ratio of two colours, 1..21; text needs kTextContrast.
inline constexpr double kTextContrast = 4.5;
double contrastRatio(const QColor& a, const QColor& b);

// A plate to put behind `text` on `background` where the text alone does not
// read: black or white, whichever sets the text off more (one of them
// always reaches the floor), so the text keeps its own colour.
std::optional<QColor> textBacking(const QColor& text, const QColor& background);

// `text` darkened or lightened, same hue, just enough to read on each of the
// backgrounds; black or white when no shade of the hue does.
QColor readableTextColor(const QColor& text, const std::vector<QColor>& backgrounds,
                         double floor = kTextContrast);

// The windows' Tahoma look with the fonts at hand.
QFont uiFont(int pixelSize, bool bold = false);

// --- graph drawing area -------------------------------------------------

inline constexpr int kGraphWidth = 600;
inline constexpr int kGraphHeight = 300;
inline constexpr int kGraphPointCount = 601;

struct GraphColors {
    Color background = 0;
    Color text = 0;

    bool operator==(const GraphColors& other) const { return background == other.background && text == other.text; }
    bool operator!=(const GraphColors& other) const { return !(*this == other); }
};

// The graph's own small font (11 px sans serif).
QFont graphFont();

// Background, dashed 50 % line, viewed-day axis, week scale and texts.
void paintGraphFrame(QPainter& painter, const GraphColors& colors, const QFont& font);

// The 601 points of one rhythm, x = 0..600, y = Trunc(150 - 149 * sin(K*d + K*i/10)).
// Throws RangeError for the creative rhythm under Refined.
std::vector<QPoint> graphCurvePoints(Rhythm rhythm, Algorithm algorithm, std::int32_t dayNumber);

// One rhythm's curve as one polyline in the given colour.
void drawCurve(QPainter& painter, Rhythm rhythm, Algorithm algorithm, std::int32_t dayNumber,
               const QColor& color);
void drawCurve(QPainter& painter, const std::vector<QPoint>& points, const QColor& color);

// What the mouse at (x, y) of the drawing area reads.
struct GraphReadout {
    QDate day;
    int percent = 0;
    QString dayText;     // "dd-mm-yy"
    QString percentText; // "50%"
};
GraphReadout graphReadout(const QDate& viewedDate, int x, int y);

void drawGraphReadout(QPainter& painter, const GraphReadout& readout, const GraphColors& colors,
                      const QFont& font);

// Where the keyboard's readout stands: a dashed line down the day and a
// small ring at the level, in the text colour.
void drawGraphCursor(QPainter& painter, const QPoint& at, const GraphColors& colors);

// --- the graph in files and on paper ------------------------------------
//
// Drawn afresh at the target's resolution, in the drawing area's 600x300
// units: window pixel (x, y) is the unit square from (x, y), so lines and
// curves run through the squares' centres, +0.5.

struct GraphDocumentLook {
    QColor background;
    QColor text;
    qreal frameWidth = 1; // units
    qreal curveWidth = 1;
};

// The window's frame, lines as wide as the look says and the 50 % line's
// dashes as long as on screen, whatever the scale.
void paintGraphDocumentFrame(QPainter& painter, const GraphDocumentLook& look, const QFont& font);

// One rhythm's curve with `pointsPerUnit` points per unit (one per target
// pixel at least): day offset u from the viewed day at x = 100.5 + 10u,
// level at y = 150.5 - 149 * sin(K*d + K*u), neither rounded. Throws
// RangeError for the creative rhythm under Refined.
std::vector<QPointF> graphCurveOutline(Rhythm rhythm, Algorithm algorithm, std::int32_t dayNumber,
                                       int pointsPerUnit);
void drawCurveOutline(QPainter& painter, const std::vector<QPointF>& points, const QColor& color, qreal width);

// What colour is which curve, in a strip under the drawing: a short line
// and the name, each in the curve's colour; one row when all fit, else two
// aligned columns, the rows centred in the strip.
struct GraphLegendEntry {
    QString name;
    QColor color;
};
void paintGraphLegend(QPainter& painter, const QRectF& strip, const std::vector<GraphLegendEntry>& entries,
                      const GraphDocumentLook& look);

// --- compatibility charts -----------------------------------------------

inline constexpr int kChartWidth = 200;
inline constexpr int kChartHeight = 150;

// One person's curve of one rhythm in a 200x150 chart. The first person's
// call also clears the chart and draws the axis; the second person's curve
// is drawn in background AND rhythm colour.
void drawRhythmCurve(QPainter& painter, Rhythm rhythm, bool first, std::int32_t dayNumber,
                     Algorithm algorithm, Color background, Color text, Color rhythmColor);

} // namespace velmora
