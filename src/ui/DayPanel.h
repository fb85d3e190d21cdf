#pragma once
// The day indicator panel of the main window: one row per rhythm with a
// bar, the percentage, a trend arrow and the rhythm's name.
#include "core/Calc.h"
#include "core/LevelText.h"
#include "ui/Painters.h" // contrastRatio
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QPainter;

namespace velmora {

// The day's three rhythms as a screen reader says them, each level with its
// trend as the panel's rows read ("Физическая: 35,05%, растёт; ...").
// Throws RangeError past the last day.
QString spokenLevels(std::int32_t dayNumber, Algorithm algorithm);

// Fills `clip` with `fill` and draws the arrow of a 16x16 box in `line`.
// Each segment includes its first point and leaves out its last.
void paintTrendArrow(QPainter& painter, const QRect& clip, bool rising, const QColor& fill,
                     const QColor& line);

// Width of an inner bar for a whole percentage, given the outer bar width.
int innerBarWidth(int outerWidth, long long percent);

// A filled rectangle or rounded rectangle with an optional outline.
class PanelShape : public QWidget {
    Q_OBJECT
public:
    explicit PanelShape(bool rounded, QWidget* parent = nullptr);

    void setPenColor(const QColor& color); // invalid colour: no outline
    void setBrushColor(const QColor& color);
    QColor brushColor() const { return brush_; }
    void setBrushClear(bool clear);
    bool brushClear() const { return brushClear_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool rounded_;
    QColor pen_;
    QColor brush_ = Qt::white;
    bool brushClear_ = false;
};

struct ArrowColors {
    QColor fill;
    QColor line;
};

// A 16x16 box showing a trend arrow; the colours are asked for at each paint.
class ArrowBox : public QWidget {
    Q_OBJECT
public:
    explicit ArrowBox(QWidget* parent = nullptr);

    void setRising(bool rising);
    bool rising() const { return rising_; }
    void setColorSource(std::function<ArrowColors()> source) { colors_ = std::move(source); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool rising_ = false;
    std::function<ArrowColors()> colors_;
};

class DayPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 89;
    static constexpr int kDesignWidth = 597;

    explicit DayPanel(QWidget* parent = nullptr);

    QFrame* frame;
    PanelShape* background;
    PanelShape* physicalTrack;
    PanelShape* emotionalTrack;
    PanelShape* intellectualTrack;
    PanelShape* physicalBar;
    PanelShape* emotionalBar;
    PanelShape* intellectualBar;
    QLabel* physicalLabel;
    QLabel* emotionalLabel;
    QLabel* intellectualLabel;
    ArrowBox* physicalArrow;
    ArrowBox* emotionalArrow;
    ArrowBox* intellectualArrow;
    QLabel* physicalNameLabel;
    QLabel* emotionalNameLabel;
    QLabel* intellectualNameLabel;

    // Places the children for the current width (also done on resize).
    void relayout();

    // No day computed (yet): no texts and no bars, rather than values
    // that were never computed.
    void clearLevels();
    // The inner bars shown again after a computation.
    void showLevels();
    bool hasLevels() const { return hasLevels_; }

    // The bars' white tracks stay white unless `bar` would not stand out
    // on white (a dark theme's light text); then they take a dark colour.
    void fitTracksTo(const QColor& bar);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Any mouse button pressed on the panel or one of its parts; the
    // parts pass their presses on to the panel.
    void mousePressed(bool doubleClick);
    // The mouse moved past the drag distance with a button down.
    void dragStarted();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void armDrag(QMouseEvent* event);

    int laidOutWidth_ = kDesignWidth;
    bool dragArmed_ = false;
    bool hasLevels_ = false;
    QPointF pressedAt_; // global position of the press
};

} // namespace velmora
