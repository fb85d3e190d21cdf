#include "ui/Painters.h"

#include "analysis/Compatibility.h"
#include "core/Calc.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

QColor toQColor(Color color)
{
    return QColor(colorRed(color), colorGreen(color), colorBlue(color));
}

namespace {

double luminance(const QColor& color)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double leastContrast(const QColor& text, const std::vector<QColor>& backgrounds)
{
    double least = 21;
    for (const QColor& background : backgrounds)
        least = std::min(least, contrastRatio(text, background));
    return least;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<QColor> textBacking(const QColor& text, const QColor& background)
{
    if (contrastRatio(text, background) >= kTextContrast)
        return std::nullopt;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(text, black) >= contrastRatio(text, white) ? black : white;
}

QColor readableTextColor(const QColor& text, const std::vector<QColor>& backgrounds, double floor)
{
    if (leastContrast(text, backgrounds) >= floor)
        return text;
    const QColor hsl = text.toHsl();
    const double hue = std::max(0.0, double(hsl.hslHueF()));
    const double saturation = hsl.hslSaturationF();
    const double lightness = hsl.lightnessF();
    // The nearest shade that reads, searched both ways in small steps.
    for (int step = 1; step <= 100; ++step) {
        for (const double l : {lightness - step / 100.0, lightness + step / 100.0}) {
            if (l < 0 || l > 1)
                continue;
            const QColor shade = QColor::fromHslF(float(hue), float(saturation), float(l));
            if (leastContrast(shade, backgrounds) >= floor)
                return shade;
        }
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return leastContrast(black, backgrounds) >= leastContrast(white, backgrounds) ? black : white;
}

namespace {

// Qt takes the first installed family of a list as well, but first asks
// fontconfig for the substitutes of every missing family before it and of
// every family after it, for each script anew, each time a new size or
// weight is loaded. The installed family alone is the same face without
// those queries; a letter it lacks still falls back through fontconfig.
QStringList firstInstalledFamily(const QStringList& wanted)
{
    QSet<QString> installed;
    for (QString family : QFontDatabase::families()) {
        // "Family [foundry]" where a family comes from several foundries.
        const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
        if (foundry > 0)
            family.truncate(foundry);
        installed.insert(family.toCaseFolded());
    }
    for (const QString& family : wanted) {
        if (installed.contains(family.toCaseFolded()))
            return {family};
    }
    return wanted; // none installed: Qt's own fallbacks decide
}

} // namespace

QFont uiFont(int pixelSize, bool bold)
{
    // The windows are laid out for Liberation Sans, which the package
    // depends on (fonts-liberation2); Tahoma, where a user has it, is
    // within a pixel or two of it. DejaVu Sans runs about a seventh wider
    // and comes last.
    static const QStringList families =
        firstInstalledFamily({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                              QStringLiteral("DejaVu Sans")});
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont graphFont()
{
    static const QStringList families =
        firstInstalledFamily({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                              QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(11);
    return font;
}

namespace {

QPen solidPen(const QColor& color)
{
    QPen pen(color);
    pen.setWidth(1);
    pen.setCosmetic(true);
    return pen;
}

// Text whose cell (advance x line height) is filled with the background,
// placed by its top-left corner.
void drawOpaqueText(QPainter& painter, int x, int y, const QString& text, const QColor& background)
{
    const QFontMetrics metrics(painter.font());
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    painter.fillRect(cell, background);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

// A segment without its end point, so the pixel where two segments meet is drawn once.
void drawSegment(QPainter& painter, QPoint from, QPoint to)
{
    const int dx = (to.x() > from.x()) - (to.x() < from.x());
    const int dy = (to.y() > from.y()) - (to.y() < from.y());
    painter.drawLine(from, QPoint(to.x() - dx, to.y() - dy));
}

// sinl of an 80-bit argument: glibc sends every argument beyond pi/4
// through its general multi-precision reduction, which made the curves the
// slowest part of a day change. Moderate arguments are reduced here to the
// nearest quarter turn with pi/2 split into three parts (n * part1 and
// n * part2 are exact), leaving an error far below the last bit of the
// result; larger ones go to sinl.
long double graphSine(long double x)
{
    constexpr long double kTwoOverPi = 0xa2f9836e4e44152ap-64L;
    constexpr long double kHalfPi1 = 0x6487ed5110bp-42L;
    constexpr long double kHalfPi2 = 0x4611a626331p-86L;
    constexpr long double kHalfPi3 = 0x8b80dc1cd129024ep-151L;
    if (!(fabsl(x) < 1.0e6L))
        return sinl(x);
    // llrintl rounds in the current (to nearest) mode without touching the
    // floating-point environment, unlike nearbyintl.
    const long long quarter = llrintl(x * kTwoOverPi);
    const long double n = static_cast<long double>(quarter);
    const long double r = ((x - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3;
    switch (quarter & 3) {
    case 0: return sinl(r);
    case 1: return cosl(r);
    case 2: return -sinl(r);
    default: return -cosl(r);
    }
}

} // namespace

void paintGraphFrame(QPainter& painter, const GraphColors& colors, const QFont& font)
{
    const QColor background = toQColor(colors.background);
    const QColor text = toQColor(colors.text);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, kGraphWidth, kGraphHeight), background);

    QPen dashed = solidPen(text);
    dashed.setDashPattern({18, 6});
    painter.setPen(dashed);
    drawSegment(painter, QPoint(1, 150), QPoint(598, 150));

    painter.setPen(solidPen(text));
    drawSegment(painter, QPoint(100, 0), QPoint(100, 300));

    painter.setFont(font);
    for (int i = 1; i <= 8; ++i) {
        const int x = 70 * i - 40;
        drawSegment(painter, QPoint(x, 145), QPoint(x, 155));
        if (i != 2)
            drawOpaqueText(painter, 70 * i - 43, 158, intText(i - 2), background);
    }
    drawOpaqueText(painter, 560, 156, QCoreApplication::translate("velmora::Painters", "недели"), background);
    drawOpaqueText(painter, 71, 0, QStringLiteral("100%"), background);
    drawOpaqueText(painter, 77, 145, QStringLiteral("50%"), background);
    drawOpaqueText(painter, 83, 288, QStringLiteral("0%"), background);
    painter.restore();
}

std::vector<QPoint> graphCurvePoints(Rhythm rhythm, Algorithm algorithm, std::int32_t dayNumber)
{
    const long double step = angularStep(rhythm, algorithm);
    const long double base = step * static_cast<long double>(dayNumber);
    std::vector<QPoint> points;
    points.reserve(kGraphPointCount);
    for (int i = -100; i <= 500; ++i) {
        const long double phase = base + step * static_cast<long double>(i) / 10.0L;
        const long double level = 150.0L - 149.0L * graphSine(phase);
        // The level lies in 1..299, so truncation is rounding down; done
        // by rounding to nearest and stepping back, which avoids switching
        // the x87 rounding mode at every point.
        int y = static_cast<int>(llrintl(level));
        if (static_cast<long double>(y) > level)
            --y;
        points.emplace_back(i + 100, y);
    }
    return points;
}

void drawCurve(QPainter& painter, Rhythm rhythm, Algorithm algorithm, std::int32_t dayNumber,
               const QColor& color)
{
    drawCurve(painter, graphCurvePoints(rhythm, algorithm, dayNumber), color);
}

void drawCurve(QPainter& painter, const std::vector<QPoint>& points, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(solidPen(color));
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.restore();
}

GraphReadout graphReadout(const QDate& viewedDate, int x, int y)
{
    GraphReadout readout;
    readout.day = viewedDate.addDays(x / 10 - 10);
    readout.percent = (300 - y) / 3;
    readout.dayText = readout.day.toString(QStringLiteral("dd-MM-yy"));
    readout.percentText = QString::number(readout.percent) + QLatin1Char('%');
    return readout;
}

void drawGraphReadout(QPainter& painter, const GraphReadout& readout, const GraphColors& colors,
                      const QFont& font)
{
    const QColor background = toQColor(colors.background);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(1, 284), QPoint(27, 299)), background);
    painter.setFont(font);
    painter.setPen(toQColor(colors.text));
    drawOpaqueText(painter, 554, 286, readout.dayText, background);
    drawOpaqueText(painter, 2, 286, readout.percentText, background);
    painter.restore();
}

void drawGraphCursor(QPainter& painter, const QPoint& at, const GraphColors& colors)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(toQColor(colors.text), 1, Qt::DashLine));
    painter.drawLine(at.x(), 0, at.x(), kGraphHeight - 1);
    painter.setPen(QPen(toQColor(colors.text), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at, 4, 4);
    painter.restore();
}

void paintGraphDocumentFrame(QPainter& painter, const GraphDocumentLook& look, const QFont& font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRectF(0, 0, kGraphWidth, kGraphHeight), look.background);

    // Flat caps: each line covers exactly the window's pixels.
    QPen line(look.text, look.frameWidth, Qt::SolidLine, Qt::FlatCap);
    QPen dashed = line;
    // A dash pattern counts in pen widths; the window's is 18 pixels on, 6 off.
    dashed.setDashPattern({18 / look.frameWidth, 6 / look.frameWidth});
    painter.setPen(dashed);
    painter.drawLine(QPointF(1, 150.5), QPointF(598, 150.5));

    painter.setPen(line);
    painter.drawLine(QPointF(100.5, 0), QPointF(100.5, 300));

    painter.setFont(font);
    for (int i = 1; i <= 8; ++i) {
        const qreal x = 70 * i - 40 + 0.5;
        painter.drawLine(QPointF(x, 145), QPointF(x, 155));
        if (i != 2)
            drawOpaqueText(painter, 70 * i - 43, 158, intText(i - 2), look.background);
    }
    drawOpaqueText(painter, 560, 156, QCoreApplication::translate("velmora::Painters", "недели"), look.background);
    drawOpaqueText(painter, 71, 0, QStringLiteral("100%"), look.background);
    drawOpaqueText(painter, 77, 145, QStringLiteral("50%"), look.background);
    drawOpaqueText(painter, 83, 288, QStringLiteral("0%"), look.background);
    painter.restore();
}

std::vector<QPointF> graphCurveOutline(Rhythm rhythm, Algorithm algorithm, std::int32_t dayNumber,
                                       int pointsPerUnit)
{
    // The window's phase K*d + K*i/10 with i counted in finer steps.
    const int perUnit = std::max(1, pointsPerUnit);
    const long double step = angularStep(rhythm, algorithm);
    const long double base = step * static_cast<long double>(dayNumber);
    const long double stepsPerDay = 10.0L * perUnit;
    std::vector<QPointF> points;
    points.reserve(static_cast<std::size_t>(kGraphWidth * perUnit + 1));
    for (int j = -100 * perUnit; j <= 500 * perUnit; ++j) {
        const long double offset = static_cast<long double>(j) / stepsPerDay;
        const long double phase = base + step * static_cast<long double>(j) / stepsPerDay;
        points.emplace_back(static_cast<double>(100.5L + 10.0L * offset),
                            static_cast<double>(150.5L - 149.0L * graphSine(phase)));
    }
    return points;
}

void drawCurveOutline(QPainter& painter, const std::vector<QPointF>& points, const QColor& color, qreal width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.restore();
}

void paintGraphLegend(QPainter& painter, const QRectF& strip, const std::vector<GraphLegendEntry>& entries,
                      const GraphDocumentLook& look)
{
    constexpr qreal kMargin = 12;
    constexpr qreal kSample = 22;   // the short line before each name
    constexpr qreal kSampleGap = 6;
    constexpr qreal kEntryGap = 22;
    constexpr qreal kRowHeight = 18;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(strip, look.background);
    painter.setFont(uiFont(13));
    const QFontMetricsF metrics(painter.font());

    // One row when all fit, else two aligned columns; the rows are centred
    // together in the strip.
    std::vector<qreal> widths;
    qreal oneRow = kMargin;
    for (const GraphLegendEntry& entry : entries) {
        widths.push_back(kSample + kSampleGap + metrics.horizontalAdvance(entry.name));
        oneRow += widths.back() + kEntryGap;
    }
    std::vector<std::vector<std::pair<const GraphLegendEntry*, qreal>>> rows(1);
    if (oneRow - kEntryGap <= strip.width() - kMargin) {
        qreal x = kMargin;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            rows[0].emplace_back(&entries[i], x);
            x += widths[i] + kEntryGap;
        }
    } else {
        qreal firstColumn = 0;
        for (std::size_t i = 0; i < entries.size(); i += 2)
            firstColumn = std::max(firstColumn, widths[i]);
        rows.resize((entries.size() + 1) / 2);
        for (std::size_t i = 0; i < entries.size(); ++i)
            rows[i / 2].emplace_back(&entries[i], i % 2 == 0 ? kMargin : kMargin + firstColumn + kEntryGap);
    }
    const qreal top = strip.top() + (strip.height() - kRowHeight * rows.size()) / 2;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const qreal middle = top + kRowHeight * (r + 0.5);
        for (const auto& [entry, left] : rows[r]) {
            painter.setPen(QPen(entry->color, look.curveWidth * 2, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(strip.left() + left, middle), QPointF(strip.left() + left + kSample, middle));
            const QRectF cell(strip.left() + left + kSample + kSampleGap, middle - kRowHeight / 2,
                              metrics.horizontalAdvance(entry->name) + 1, kRowHeight);
            // The name keeps the curve's colour; a plate makes it read.
            if (const std::optional<QColor> plate = textBacking(entry->color, look.background))
                painter.fillRect(cell.adjusted(-2, 1, 2, -1), *plate);
            painter.setPen(entry->color);
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, entry->name);
        }
    }
    painter.restore();
}

void drawRhythmCurve(QPainter& painter, Rhythm rhythm, bool first, std::int32_t dayNumber,
                     Algorithm algorithm, Color background, Color text, Color rhythmColor)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QColor curveColor;
    if (first) {
        painter.fillRect(QRect(0, 0, kChartWidth, kChartHeight), toQColor(background));
        painter.setPen(solidPen(toQColor(text)));
        drawSegment(painter, QPoint(2, 75), QPoint(198, 75));
        drawSegment(painter, QPoint(6, 71), QPoint(6, 79));
        drawSegment(painter, QPoint(194, 71), QPoint(194, 79));
        curveColor = toQColor(rhythmColor);
    } else {
        curveColor = toQColor(secondPersonColor(background, rhythmColor));
    }
    const std::vector<QPoint> points = rhythmCurvePoints(rhythm, dayNumber, algorithm);
    painter.setPen(solidPen(curveColor));
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.restore();
}

} // namespace velmora
