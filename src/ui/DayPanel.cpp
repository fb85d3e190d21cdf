#include "ui/DayPanel.h"

#include "core/Calc.h"
#include "ui/Painters.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmora {

namespace {

// One pixel, so the raster rule stays ours and not the paint engine's.
void plot(QPainter& painter, int x, int y, const QColor& color)
{
    painter.fillRect(QRect(x, y, 1, 1), color);
}

// Bresenham: the first point is drawn, the last one is left to the next
// segment. A minor coordinate exactly halfway goes to the larger value.
void lineWithoutLastPoint(QPainter& painter, QPoint from, QPoint to, const QColor& color)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i < steps; ++i) {
        // Integer rounding of from + d*i/steps, halves upwards.
        const auto at = [&](int start, int d) {
            const long long twice = 2LL * start * steps + 2LL * d * i + steps;
            const long long div = 2LL * steps;
            long long q = twice / div;
            if ((twice % div != 0) && ((twice < 0) != (div < 0)))
                --q;
            return static_cast<int>(q);
        };
        plot(painter, at(from.x(), dx), at(from.y(), dy), color);
    }
}

constexpr int kRowTop[3] = {9, 34, 60};


} // namespace

void paintTrendArrow(QPainter& painter, const QRect& clip, bool rising, const QColor& fill,
                     const QColor& line)
{
    painter.fillRect(clip, fill);
    const int b = rising ? 15 : 0;
    const QPoint points[] = {{1, b + 1}, {16, 16 - b}, {8, rising ? 14 : 2}, {4, 9}, {16, 16 - b}};
    for (int i = 0; i + 1 < 5; ++i)
        lineWithoutLastPoint(painter, points[i], points[i + 1], line);
}

int innerBarWidth(int outerWidth, long long percent)
{
    const long double width = static_cast<long double>(outerWidth - 2) / 100 * percent;
    return checkedInt32(roundToInt64(width) + 1);
}

namespace {

// Below this a bar cannot be told from its track at a glance.
constexpr double kReadableContrast = 3.0;

} // namespace

PanelShape::PanelShape(bool rounded, QWidget* parent)
    : QWidget(parent)
    , rounded_(rounded)
{
}

void PanelShape::setPenColor(const QColor& color)
{
    pen_ = color;
    update();
}

void PanelShape::setBrushColor(const QColor& color)
{
    brush_ = color;
    brushClear_ = false;
    update();
}

void PanelShape::setBrushClear(bool clear)
{
    brushClear_ = clear;
    update();
}

void PanelShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, rounded_);
    painter.setPen(pen_.isValid() ? QPen(pen_, 1) : QPen(Qt::NoPen));
    painter.setBrush(brushClear_ ? QBrush(Qt::NoBrush) : QBrush(brush_));
    QRectF box = rect();
    if (pen_.isValid())
        box.adjust(0.5, 0.5, -0.5, -0.5);
    if (rounded_)
        painter.drawRoundedRect(box, 3, 3);
    else
        painter.drawRect(box);
}

ArrowBox::ArrowBox(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(16, 16);
}

void ArrowBox::setRising(bool rising)
{
    rising_ = rising;
    update();
}

void ArrowBox::paintEvent(QPaintEvent* event)
{
    const ArrowColors colors =
        colors_ ? colors_() : ArrowColors{palette().color(QPalette::Window), palette().color(QPalette::WindowText)};
    QPainter painter(this);
    paintTrendArrow(painter, event->rect(), rising_, colors.fill, colors.line);
}

DayPanel::DayPanel(QWidget* parent)
    : QWidget(parent)
{
    setFont(uiFont(13));
    setFixedHeight(kHeight);
    resize(kDesignWidth, kHeight);
    setToolTip(tr("Двойной клик мышью - переключение полный <-> сокращеный вид."));

    frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    background = new PanelShape(false, this);
    background->setBrushClear(true);

    const QColor shadow = palette().color(QPalette::Dark);
    const QColor text = palette().color(QPalette::WindowText);
    PanelShape** outer[] = {&physicalTrack, &emotionalTrack, &intellectualTrack};
    PanelShape** inner[] = {&physicalBar, &emotionalBar, &intellectualBar};
    QLabel** percents[] = {&physicalLabel, &emotionalLabel, &intellectualLabel};
    ArrowBox** arrows[] = {&physicalArrow, &emotionalArrow, &intellectualArrow};
    QLabel** words[] = {&physicalNameLabel, &emotionalNameLabel, &intellectualNameLabel};
    const QString wordTexts[] = {tr("физической"), tr("эмоциональной"),
                                 tr("интелектуальной")};
    for (int row = 0; row < 3; ++row) {
        *outer[row] = new PanelShape(true, this);
        (*outer[row])->setPenColor(shadow);
        *inner[row] = new PanelShape(true, this);
        (*inner[row])->setBrushColor(text);
        *percents[row] = new QLabel(QStringLiteral("100%"), this);
        (*percents[row])->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        *arrows[row] = new ArrowBox(this);
        *words[row] = new QLabel(wordTexts[row], this);
        (*words[row])->setFont(uiFont(13, true));
        (*words[row])->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (int row = 0; row < 3; ++row)
        (*inner[row])->setGeometry(22, kRowTop[row] + 1, kDesignWidth - 288 - 1, 15);
    fitTracksTo(text);
    // No bars, arrows or percentages until a day has been computed.
    clearLevels();
    relayout();
}

namespace {

// What a screen reader says of a row: the bar, the number and the arrow
// are one statement.
QString rowName(int row)
{
    const QString names[] = {QCoreApplication::translate("velmora::DayPanel", "Физическая"),
                             QCoreApplication::translate("velmora::DayPanel", "Эмоциональная"),
                             QCoreApplication::translate("velmora::DayPanel", "Интеллектуальная")};
    return names[row];
}

QString rowStatement(int row, const QString& level, bool rising)
{
    return (rising ? QCoreApplication::translate("velmora::DayPanel", "%1: %2, растёт")
                   : QCoreApplication::translate("velmora::DayPanel", "%1: %2, падает"))
        .arg(rowName(row), level);
}

} // namespace

QString spokenLevels(std::int32_t dayNumber, Algorithm algorithm)
{
    const RhythmLevels today = rhythmValues(dayNumber, algorithm);
    const TrendFlags trends = trendsBetween(today, rhythmValues(checkedInt32(std::int64_t{dayNumber} + 1), algorithm));
    const bool rising[] = {trends.physical, trends.emotional, trends.intellectual};
    QStringList rows;
    for (int row = 0; row < 3; ++row)
        rows << rowStatement(row, displayLevelText(today[kMainRhythms[row]]), rising[row]);
    return rows.join(QStringLiteral("; "));
}

void DayPanel::clearLevels()
{
    QLabel* const percents[] = {physicalLabel, emotionalLabel, intellectualLabel};
    for (int row = 0; row < 3; ++row) {
        percents[row]->clear();
        percents[row]->setAccessibleName(tr("%1: нет значения").arg(rowName(row)));
    }
    for (PanelShape* inner : {physicalBar, emotionalBar, intellectualBar})
        inner->hide();
    for (ArrowBox* arrow : {physicalArrow, emotionalArrow, intellectualArrow})
        arrow->hide();
    hasLevels_ = false;
}

void DayPanel::showLevels()
{
    for (PanelShape* inner : {physicalBar, emotionalBar, intellectualBar})
        inner->show();
    for (ArrowBox* arrow : {physicalArrow, emotionalArrow, intellectualArrow})
        arrow->show();
    // Setting the name tells a screen reader that the day's values changed.
    QLabel* const percents[] = {physicalLabel, emotionalLabel, intellectualLabel};
    const ArrowBox* const arrows[] = {physicalArrow, emotionalArrow, intellectualArrow};
    QStringList rows;
    for (int row = 0; row < 3; ++row) {
        rows << rowStatement(row, percents[row]->text(), arrows[row]->rising());
        percents[row]->setAccessibleName(rows.last());
    }
    // Read as a whole when the panel has the focus (the short view).
    setAccessibleName(rows.join(QStringLiteral("; ")));
    hasLevels_ = true;
}

void DayPanel::fitTracksTo(const QColor& bar)
{
    QColor track = Qt::white;
    if (contrastRatio(bar, track) < kReadableContrast) {
        // The theme's own field colour where it is dark enough, else black.
        track = palette().color(QPalette::Base);
        if (contrastRatio(bar, track) < kReadableContrast)
            track = Qt::black;
    }
    for (PanelShape* outer : {physicalTrack, emotionalTrack, intellectualTrack})
        outer->setBrushColor(track);
}

void DayPanel::relayout()
{
    const int w = width();
    const int delta = w - laidOutWidth_;
    laidOutWidth_ = w;

    frame->setGeometry(8, 2, w - 16, 82);
    background->setGeometry(10, 4, w - 19, 79);
    PanelShape* outer[] = {physicalTrack, emotionalTrack, intellectualTrack};
    PanelShape* inner[] = {physicalBar, emotionalBar, intellectualBar};
    QLabel* percents[] = {physicalLabel, emotionalLabel, intellectualLabel};
    ArrowBox* arrows[] = {physicalArrow, emotionalArrow, intellectualArrow};
    QLabel* words[] = {physicalNameLabel, emotionalNameLabel, intellectualNameLabel};
    // Bars and frames stretch; texts and arrows keep their distance from
    // the right edge, as they do at the design width.
    const int shift = w - kDesignWidth;
    for (int row = 0; row < 3; ++row) {
        const int y = kRowTop[row];
        outer[row]->setGeometry(21, y, std::max(2, 309 + shift), 16);
        inner[row]->setGeometry(22, y + 1, std::max(1, inner[row]->width() + delta), 15);
        percents[row]->setGeometry(350 + shift, y, 52, 16);
        arrows[row]->move(404 + shift, y);
        words[row]->setGeometry(442 + shift, y, 137, 16);
    }
}

QSize DayPanel::sizeHint() const
{
    return QSize(kDesignWidth, kHeight);
}

QSize DayPanel::minimumSizeHint() const
{
    // Room for a short bar before the texts.
    return QSize(kDesignWidth - 309 + 60, kHeight);
}

void DayPanel::resizeEvent(QResizeEvent*)
{
    relayout();
}

// The window move starts only once the mouse has moved: a move started
// on the press takes the mouse away from the window, and the second click
// of a double click would be lost to it.
void DayPanel::armDrag(QMouseEvent* event)
{
    dragArmed_ = true;
    pressedAt_ = event->globalPosition();
}

void DayPanel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    armDrag(event);
    emit mousePressed(false);
}

void DayPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    armDrag(event);
    emit mousePressed(true);
}

void DayPanel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!dragArmed_ || event->buttons() == Qt::NoButton)
        return;
    if ((event->globalPosition() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    dragArmed_ = false;
    emit dragStarted();
}

void DayPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    dragArmed_ = false;
}

} // namespace velmora
