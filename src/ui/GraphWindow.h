#pragma once
// The 60-day graph window (modeless).
#include "core/Calc.h"
#include "ui/Painters.h"
#include "ui/ViewWidgets.h"
#include "ui/printing/PagePrinting.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <vector>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QMenu;
class QPushButton;

namespace velmora {

class AppContext;
class ClickLabel;
class ShapeWidget;
class GraphArea;

class GraphWindow : public QWidget {
    Q_OBJECT
public:
    explicit GraphWindow(AppContext& context, QWidget* parent = nullptr);

    // Repaint the drawing area from the main window's current state
    // (day, profile or algorithm changed), shown or not.
    void repaintDrawing();

    // The whole paint of the drawing area onto any painter: frame, then the
    // checked curves. Throws DateConversionError for a bad birth date after
    // the frame is drawn.
    void paintDrawing(QPainter& painter);
    // The same onto a fresh 600x300 image.
    QImage renderDrawing();

    // The drawing for files and paper: a heading with the profile's caption
    // and the shown period above the drawing, a legend of the shown curves
    // under it, all drawn afresh at the target's resolution. A picture keeps
    // the window's colours; paper is white with dark lines and texts.
    enum class Medium { Picture, Paper };
    static constexpr int kHeadingHeight = 44;
    static constexpr int kLegendHeight = 44;
    static QSize documentSize(qreal scale);
    // Scaled to fit `area` and centred across it. Throws DateConversionError
    // for a bad birth date.
    void paintDocument(QPainter& painter, const QRectF& area, Medium medium);
    QImage renderDocument(qreal scale, Medium medium = Medium::Picture);
    // The heading's two lines: caption, and the first and last day shown.
    QString documentCaption() const;
    QString documentPeriod() const;
    // The legend's names and colours, in drawing order.
    std::vector<GraphLegendEntry> documentLegend() const;
    // A picture PNG at twice the window's size, or a one-page PDF on paper
    // when the name ends in ".pdf". Throws IoError when the file cannot be
    // written.
    static constexpr qreal kPictureScale = 2;
    void saveDrawing(const QString& path);
    // What a print puts on its one page: the document on paper, fitted
    // into the printable area.
    PagePainter printedPage();

    // The context menu of the drawing area and the keys Ctrl+S, Ctrl+P.
    QMenu* paintMenu = nullptr;
    QAction* savePictureAction = nullptr;
    QAction* printAction = nullptr;
    void saveDrawingAs(); // asks for a file
    void printWithDialog();

    // The legend's colours, the creative row's visibility and the row tops.
    void applyLegend();

    // The mouse readout at (x, y) of the drawing area.
    void onDrawingMouseMove(int x, int y);
    // Left/Right/Home/End/Up/Down move the readout as the mouse would.
    void onDrawingKey(int key);
    const std::optional<GraphReadout>& readout() const { return readout_; }
    // The readout as a reader hears it: the day in full and the three
    // levels with their trends.
    QString spokenReadout() const;
    // The drawing's menu at its corner, its first item chosen (the Menu key,
    // Shift+F10).
    void openMenuFromKeyboard();

    void onPhysicalLabelClick();
    void onEmotionalLabelClick();
    void onIntellectualLabelClick();
    void onCreativeLabelClick();
    void onHide();

    QFrame* frame = nullptr;
    GraphArea* drawingArea = nullptr;
    ShapeWidget* legendBackground = nullptr;
    QCheckBox* physicalCheck = nullptr;
    QCheckBox* emotionalCheck = nullptr;
    QCheckBox* intellectualCheck = nullptr;
    QCheckBox* creativeCheck = nullptr;
    ClickLabel* physicalLabel = nullptr;
    ClickLabel* emotionalLabel = nullptr;
    ClickLabel* intellectualLabel = nullptr;
    ClickLabel* creativeLabel = nullptr;
    QPushButton* hideButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class GraphArea;
    void paintArea(QPainter& painter);
    void curveToggled();
    // The checked curves that the algorithm has, in drawing order.
    struct ShownCurve {
        Rhythm rhythm;
        Color color;
    };
    std::vector<ShownCurve> shownCurves() const;
    // Mouse moves and exposes repaint the same curves; each rhythm keeps
    // the points of its last day.
    const std::vector<QPoint>& curvePoints(Rhythm rhythm, Algorithm algorithm, std::int32_t day);

    struct CachedCurve {
        bool valid = false;
        Algorithm algorithm = Algorithm::Ordinary;
        std::int32_t day = 0;
        std::vector<QPoint> points;
    };
    std::array<CachedCurve, 4> curveCache_;

    // The frame (background, axes, scale texts) changes only with the
    // colours: drawn once into an image that each paint copies.
    void paintFrame(QPainter& painter, const GraphColors& colors);
    QImage frameImage_;
    GraphColors frameColors_;

    AppContext& context_;
    QFont font_;
    std::optional<GraphReadout> readout_;
    QPoint readoutAt_;
    bool keyboardCursor_ = false; // the readout was moved by keys: its place is drawn
    PaintErrorReport paintErrors_;
    bool placed_ = false;
};

// The drawing area: paints through its form and reads the mouse.
class GraphArea : public QWidget {
    Q_OBJECT
public:
    explicit GraphArea(GraphWindow& graphWindow, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    GraphWindow& graphWindow_;
};

} // namespace velmora
