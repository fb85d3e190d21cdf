/*
 * Builds the fixed-size graph window: a GraphArea drawing of the curves chosen by legend check
 * boxes, a coloured legend, a hide button and save and print actions. GraphArea forwards paint,
 * mouse and key events to the window. The window draws a cached frame image and cached curve
 * points, then a readout for the day under the pointer or picked by keyboard. The same shown-curve
 * list drives both the screen drawing and paintDocument, which scales a heading, the graph and a
 * legend into any rectangle for PNG, PDF or printing.
 */
#include "ui/GraphWindow.h"

#include "analysis/SpecialDays.h"

#include "core/DateText.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/OutputTarget.h"
#include "platform/Application.h"
#include "ui/Announcement.h"
#include "ui/AppContext.h"
#include "ui/DayPanel.h"
#include "ui/FileDialogs.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Legend row tops: 325 when the creative row is below the others, 337 when it is hidden, moving
// the single row 12 pixels down.
constexpr int kLegendTopWithCreative = 325;
constexpr int kLegendTopAlone = 337;

// The 17×17 box is translucent so the legend background's fill shows behind it.
QCheckBox* makeBox(QWidget* parent, int x, int y, bool checked)
{
    auto* box = new QCheckBox(parent);
    box->setGeometry(x, y, 17, 17);
    box->setChecked(checked);
    box->setAttribute(Qt::WA_TranslucentBackground);
    return box;
}

ClickLabel* makeLegendLabel(QWidget* parent, const QString& text, int x, int y)
{
    auto* label = new ClickLabel(text, parent);
    label->setFont(uiFont(13));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->move(x, y);
    fitToText(label);
    return label;
}

} // namespace

GraphWindow::GraphWindow(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , context_(context)
    , font_(graphFont())
{
    setObjectName(QStringLiteral("graphWindow"));
    setWindowTitle(tr("Графическая интерпретация биоритмов"));
    setFont(uiFont(12));
    setFixedSize(635, 415);

    frame = makeBevel(this, QRect(8, 8, 617, 365));

    drawingArea = new GraphArea(*this, this);
    drawingArea->setObjectName(QStringLiteral("drawingArea"));
    drawingArea->setGeometry(16, 18, kGraphWidth, kGraphHeight);

    legendBackground = new ShapeWidget(this);
    legendBackground->setObjectName(QStringLiteral("legendBackground"));
    legendBackground->setGeometry(16, 318, 600, 50);

    physicalCheck = makeBox(this, 32, 327, true);
    physicalLabel = makeLegendLabel(this, tr("Физическая активность"), 53, 325);
    emotionalCheck = makeBox(this, 208, 327, true);
    emotionalLabel = makeLegendLabel(this, tr("Эмоциональная активность"), 229, 325);
    intellectualCheck = makeBox(this, 416, 327, true);
    intellectualLabel = makeLegendLabel(this, tr("Интелектуальная активность"), 437, 325);
    creativeCheck = makeBox(this, 110, 348, false);
    creativeLabel = makeLegendLabel(
        this, tr("Творческая активность (интуиция)  -  Только для обычного алгоритма"), 131, 346);
    // Widened past its text-fitted width to 420 pixels.
    creativeLabel->resize(420, creativeLabel->height());
    physicalCheck->setObjectName(QStringLiteral("physicalCheck"));
    emotionalCheck->setObjectName(QStringLiteral("emotionalCheck"));
    intellectualCheck->setObjectName(QStringLiteral("intellectualCheck"));
    creativeCheck->setObjectName(QStringLiteral("creativeCheck"));
    physicalLabel->setObjectName(QStringLiteral("physicalLabel"));
    emotionalLabel->setObjectName(QStringLiteral("emotionalLabel"));
    intellectualLabel->setObjectName(QStringLiteral("intellectualLabel"));
    creativeLabel->setObjectName(QStringLiteral("creativeLabel"));
    // Each box is named by the legend text beside it.
    physicalCheck->setAccessibleName(physicalLabel->text());
    emotionalCheck->setAccessibleName(emotionalLabel->text());
    intellectualCheck->setAccessibleName(intellectualLabel->text());
    creativeCheck->setAccessibleName(tr("Творческая активность (интуиция)"));

    hideButton = new QPushButton(tr("Скрыть"), this);
    hideButton->setObjectName(QStringLiteral("hideButton"));
    hideButton->setGeometry(7, 379, 619, 33);

    for (QCheckBox* box : {physicalCheck, emotionalCheck, intellectualCheck, creativeCheck})
        connect(box, &QCheckBox::toggled, this, &GraphWindow::curveToggled);
    connect(physicalLabel, &ClickLabel::clicked, this, &GraphWindow::onPhysicalLabelClick);
    connect(emotionalLabel, &ClickLabel::clicked, this, &GraphWindow::onEmotionalLabelClick);
    connect(intellectualLabel, &ClickLabel::clicked, this, &GraphWindow::onIntellectualLabelClick);
    connect(creativeLabel, &ClickLabel::clicked, this, &GraphWindow::onCreativeLabelClick);
    connect(hideButton, &QPushButton::clicked, this, &GraphWindow::onHide);
    // Escape closes the window just like the hide button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &GraphWindow::onHide);

    // The actions belong to the window, so their keys work wherever the
    // focus is in it; the drawing area's menu shows the same actions.
    savePictureAction = new QAction(tr("&Сохранить как картинку…"), this);
    savePictureAction->setObjectName(QStringLiteral("savePictureAction"));
    savePictureAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    printAction = new QAction(tr("&Печать…"), this);
    printAction->setObjectName(QStringLiteral("printAction"));
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    addAction(savePictureAction);
    addAction(printAction);
    connect(savePictureAction, &QAction::triggered, this, &GraphWindow::saveDrawingAs);
    connect(printAction, &QAction::triggered, this, &GraphWindow::printWithDialog);
    paintMenu = new QMenu(this);
    paintMenu->setObjectName(QStringLiteral("paintMenu"));
    paintMenu->addAction(savePictureAction);
    paintMenu->addAction(printAction);

    applyLegend();
}

// The readout is dropped because the viewed day, profile or algorithm may have changed under it.
// paintErrors_ is reset before the repaint.
void GraphWindow::repaintDrawing()
{
    readout_.reset();
    paintErrors_.reset();
    applyLegend();
    drawingArea->update();
}

// Called on every paint by paintArea, so it only shows, hides or moves widgets when their state
// differs from what is needed. Colours come from the settings each time.
void GraphWindow::applyLegend()
{
    const SettingsRecord& settings = context_.settings();
    const QColor background = toQColor(settings.BackgroundColor);
    setLabelColorOn(physicalLabel, toQColor(settings.PhysicalColor), background);
    setLabelColorOn(emotionalLabel, toQColor(settings.EmotionalColor), background);
    setLabelColorOn(intellectualLabel, toQColor(settings.IntellectualColor), background);
    setLabelColorOn(creativeLabel, toQColor(settings.CreativeColor), background);
    legendBackground->setFill(background);

    const bool creative = context_.algorithm() == Algorithm::Ordinary;
    // Hidden and creative are equal exactly when the current visibility is wrong, for example when
    // the box is hidden but the algorithm is Ordinary.
    if (creativeCheck->isHidden() == creative) {
        creativeCheck->setVisible(creative);
        creativeLabel->setVisible(creative);
    }
    const int top = creative ? kLegendTopWithCreative : kLegendTopAlone;
    for (QWidget* item : {static_cast<QWidget*>(physicalCheck), static_cast<QWidget*>(physicalLabel),
                          static_cast<QWidget*>(emotionalCheck), static_cast<QWidget*>(emotionalLabel),
                          static_cast<QWidget*>(intellectualCheck), static_cast<QWidget*>(intellectualLabel)}) {
        if (item->y() != top)
            item->move(item->x(), top);
    }
}

// Curves come in a fixed order: physical, emotional, intellectual, creative. A checked creative
// box counts only under the Ordinary algorithm, so all four checked under another algorithm give
// three entries.
std::vector<GraphWindow::ShownCurve> GraphWindow::shownCurves() const
{
    const SettingsRecord& settings = context_.settings();
    const struct {
        QCheckBox* box;
        Rhythm rhythm;
        Color color;
    } curves[] = {
        {physicalCheck, Rhythm::Physical, settings.PhysicalColor},
        {emotionalCheck, Rhythm::Emotional, settings.EmotionalColor},
        {intellectualCheck, Rhythm::Intellectual, settings.IntellectualColor},
        {creativeCheck, Rhythm::Creative, settings.CreativeColor},
    };
    const bool creative = context_.algorithm() == Algorithm::Ordinary;
    std::vector<ShownCurve> shown;
    for (const auto& curve : curves) {
        if (curve.box->isChecked() && (curve.rhythm != Rhythm::Creative || creative))
            shown.push_back({curve.rhythm, curve.color});
    }
    return shown;
}

void GraphWindow::paintDrawing(QPainter& painter)
{
    const SettingsRecord& settings = context_.settings();
    paintFrame(painter, GraphColors{settings.BackgroundColor, settings.TextColor});

    const Algorithm algorithm = context_.algorithm();
    // The day number is computed at most once, and not at all when no curve is checked. With no
    // curves, a bad birth date cannot stop the frame from being drawn.
    std::optional<std::int32_t> day;
    for (const ShownCurve& curve : shownCurves()) {
        if (!day) // the first curve meets a bad birth date
            day = computeDayNumber(context_.currentBirthDate(), context_.viewedDate());
        drawCurve(painter, curvePoints(curve.rhythm, algorithm, *day), toQColor(curve.color));
    }
}

void GraphWindow::paintFrame(QPainter& painter, const GraphColors& colors)
{
    // Copied pixel for pixel only onto a target of the same pixel format
    // and scale, without a transform; anything else is drawn directly.
    const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!target || target->devType() != QInternal::Image || !painter.worldTransform().isIdentity()) {
        paintGraphFrame(painter, colors, font_);
        return;
    }
    const auto& targetImage = static_cast<const QImage&>(*target);
    const qreal ratio = targetImage.devicePixelRatio();
    // The cached frame is rebuilt when it is empty or its format, pixel ratio or colours no longer
    // match. At ratio 2 it is twice the graph's pixel size, and its ratio keeps it at the logical
    // size when drawn.
    if (frameImage_.isNull() || frameImage_.format() != targetImage.format()
        || frameImage_.devicePixelRatio() != ratio || frameColors_ != colors) {
        frameImage_ = QImage(QSize(kGraphWidth, kGraphHeight) * ratio, targetImage.format());
        frameImage_.setDevicePixelRatio(ratio);
        QPainter framePainter(&frameImage_);
        paintGraphFrame(framePainter, colors, font_);
        frameColors_ = colors;
    }
    painter.drawImage(QPoint(0, 0), frameImage_);
}

// One cache slot per rhythm, indexed by the enum's value. The points are recomputed only when the
// algorithm or day changes. The returned reference stays valid until the next call for the same
// rhythm.
const std::vector<QPoint>& GraphWindow::curvePoints(Rhythm rhythm, Algorithm algorithm, std::int32_t day)
{
    CachedCurve& cached = curveCache_[static_cast<std::size_t>(rhythm)];
    if (!cached.valid || cached.algorithm != algorithm || cached.day != day) {
        cached.points = graphCurvePoints(rhythm, algorithm, day);
        cached.valid = true;
        cached.algorithm = algorithm;
        cached.day = day;
    }
    return cached.points;
}

// Renders only the graph, without heading or legend, into an RGB32 image filled black first.
// paintDrawing may throw on a bad birth date.
QImage GraphWindow::renderDrawing()
{
    QImage image(kGraphWidth, kGraphHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintDrawing(painter);
    return image;
}

// Heading, graph and legend heights are scaled together and rounded to whole pixels.
QSize GraphWindow::documentSize(qreal scale)
{
    return QSize(qRound(kGraphWidth * scale), qRound((kHeadingHeight + kGraphHeight + kLegendHeight) * scale));
}

QString GraphWindow::documentCaption() const
{
    return context_.currentCaption();
}

QString GraphWindow::documentPeriod() const
{
    // The drawing runs from 10 days before the viewed day; its last whole
    // day, the one its readout reaches, is 49 days after it.
    const QDate viewed = context_.viewedDate();
    // From ten days before to 49 days after the viewed day: 60 days counting both ends.
    return tr("%1 – %2").arg(listDateText(viewed.addDays(-10)), listDateText(viewed.addDays(49)));
}

std::vector<GraphLegendEntry> GraphWindow::documentLegend() const
{
    std::vector<GraphLegendEntry> entries;
    for (const ShownCurve& curve : shownCurves()) {
        QString name;
        switch (curve.rhythm) {
        case Rhythm::Physical: name = physicalLabel->text(); break;
        case Rhythm::Emotional: name = emotionalLabel->text(); break;
        case Rhythm::Intellectual: name = intellectualLabel->text(); break;
        // The window's note about the algorithm means nothing on paper.
        case Rhythm::Creative: name = tr("Творческая активность (интуиция)"); break;
        }
        entries.push_back({name, toQColor(curve.color)});
    }
    return entries;
}

// The scale is the smaller of the width and height ratios, so the whole document fits. For
// example, an area twice the graph's width but 1.5 times the document's height gives scale 1.5.
// The unused width is then split equally left and right, and the document sits at the top.
void GraphWindow::paintDocument(QPainter& painter, const QRectF& area, Medium medium)
{
    const qreal height = kHeadingHeight + kGraphHeight + kLegendHeight;
    const qreal scale = std::min(area.width() / kGraphWidth, area.height() / height);
    const SettingsRecord& settings = context_.settings();
    // On paper the lines of the frame are finer than the curves, which
    // carry the colours a black-and-white printer turns into greys.
    const GraphDocumentLook look = medium == Medium::Paper
        ? GraphDocumentLook{Qt::white, Qt::black, 0.5, 1.2}
        : GraphDocumentLook{toQColor(settings.BackgroundColor), toQColor(settings.TextColor), 1, 1};

    // A bad birth date stops the document before anything is drawn.
    const std::vector<ShownCurve> curves = shownCurves();
    // Day 0 when nothing is shown, so the birth date is not checked.
    const std::int32_t day =
        curves.empty() ? 0 : computeDayNumber(context_.currentBirthDate(), context_.viewedDate());

    painter.save();
    // Everything after this is drawn in unscaled document units until the restore.
    painter.translate(area.left() + (area.width() - kGraphWidth * scale) / 2, area.top());
    painter.scale(scale, scale);
    painter.fillRect(QRect(0, 0, kGraphWidth, kHeadingHeight), look.background);
    painter.setPen(look.text);
    painter.setFont(uiFont(16, true));
    painter.drawText(QRect(8, 3, kGraphWidth - 16, 20), Qt::AlignLeft | Qt::AlignVCenter, documentCaption());
    painter.setFont(uiFont(13));
    painter.drawText(QRect(8, 23, kGraphWidth - 16, 18), Qt::AlignLeft | Qt::AlignVCenter, documentPeriod());

    // The frame, legend and curves below use graph coordinates, with the graph's top-left corner
    // at 0,0.
    painter.translate(0, kHeadingHeight);
    paintGraphDocumentFrame(painter, look, font_);
    paintGraphLegend(painter, QRectF(0, kGraphHeight, kGraphWidth, kLegendHeight), documentLegend(), look);
    if (medium == Medium::Paper) {
        // The drawing's edge, where the window has its bevel.
        painter.setPen(QPen(look.text, look.frameWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal half = look.frameWidth / 2;
        // Offsetting the rectangle by half the pen width puts the whole stroke just outside the
        // graph area.
        painter.drawRect(QRectF(-half, -half, kGraphWidth + look.frameWidth, kGraphHeight + look.frameWidth));
    }

    // One curve point per target pixel at least.
    const int pointsPerUnit = std::max(1, static_cast<int>(std::ceil(scale * painter.device()->devicePixelRatioF())));
    // Curves that leave the graph are clipped at its edges instead of running over the legend.
    painter.setClipRect(QRect(0, 0, kGraphWidth, kGraphHeight));
    for (const ShownCurve& curve : curves)
        drawCurveOutline(painter, graphCurveOutline(curve.rhythm, context_.algorithm(), day, pointsPerUnit),
                         toQColor(curve.color), look.curveWidth);
    painter.restore();
}

QImage GraphWindow::renderDocument(qreal scale, Medium medium)
{
    QImage image(documentSize(scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintDocument(painter, QRectF(QPointF(0, 0), QSizeF(image.size())), medium);
    return image;
}

// The whole file is built in memory and then written by writeFileAtomically. A suffix of pdf, in
// any case, makes a landscape A4 PDF; anything else makes a PNG. The PDF is finished when the
// painter and writer go out of scope at the end of their branch, before buffer.data() is read.
void GraphWindow::saveDrawing(const QString& path)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
        QPdfWriter writer(&buffer);
        writer.setTitle(documentCaption());
        writer.setCreator(QStringLiteral("Velmora"));
        writer.setResolution(kPaperDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        QPainter painter(&writer);
        paintDocument(painter, QRectF(0, 0, writer.width(), writer.height()), Medium::Paper);
    } else {
        const QImage image = renderDocument(kPictureScale, Medium::Picture);
        // A failed PNG encoding throws before anything is written to disk.
        if (!image.save(&buffer, "PNG"))
            throw IoError(tr("Не удаётся записать картинку %1").arg(QDir::toNativeSeparators(path)));
    }
    writeFileAtomically(path, buffer.data());
}

PagePainter GraphWindow::printedPage()
{
    // The page painter captures this window, so it must not be called after the window is gone.
    return [this](QPainter& painter, const QRectF& page) { paintDocument(painter, page, Medium::Paper); };
}

void GraphWindow::saveDrawingAs()
{
    runReported([this]() {
        const QString pngFilter = tr("Картинка PNG (*.png)");
        const QString pdfFilter = tr("Документ PDF (*.pdf)");
        // Slashes in the caption would read as folders, so they become underscores.
        QString suggested = tr("Биоритмы %1.png").arg(documentCaption());
        suggested.replace(QLatin1Char('/'), QLatin1Char('_'));
        QString filter = pngFilter;
        // The name as chosen is checked before a suffix is added, so the
        // program file chosen never becomes a picture beside it.
        QString path = chooseFileToSave(this, tr("Сохранить как картинку"), QDir::home().filePath(suggested),
                                        pngFilter + QStringLiteral(";;") + pdfFilter, context_.programFolder(),
                                        context_.prompter(), &filter);
        // The chosen name is checked again, and again after a suffix is added. For example,
        // "chart" with the PDF filter becomes "chart.pdf" and is checked as that name before
        // saving.
        if (path.isEmpty() || !mayWriteOutput(context_.programFolder(), path, context_.prompter()))
            return;
        if (QFileInfo(path).suffix().isEmpty())
            path += filter == pdfFilter ? QStringLiteral(".pdf") : QStringLiteral(".png");
        if (mayWriteOutput(context_.programFolder(), path, context_.prompter()))
            saveDrawing(path);
    });
}

void GraphWindow::printWithDialog()
{
    runReported([this]() {
        printPageWithDialog(this, documentCaption(), printedPage());
    });
}

// A VelmoraError from the drawing is reported through paintErrors_, and the readout is still drawn
// over whatever was painted. Other exceptions propagate.
void GraphWindow::paintArea(QPainter& painter)
{
    applyLegend();
    try {
        paintDrawing(painter);
    } catch (const VelmoraError& error) {
        paintErrors_.report(this, std::current_exception(), error.text());
    }
    if (readout_) {
        const SettingsRecord& settings = context_.settings();
        const GraphColors colors{settings.BackgroundColor, settings.TextColor};
        // The cursor mark is drawn only for a keyboard readout, because the mouse pointer already
        // shows a mouse readout's place.
        if (keyboardCursor_)
            drawGraphCursor(painter, readoutAt_, colors);
        drawGraphReadout(painter, *readout_, colors, font_);
    }
}

// Empty when there is no readout. A bad birth date leaves just the date in the current locale's
// long form.
QString GraphWindow::spokenReadout() const
{
    if (!readout_)
        return {};
    QString text = QLocale().toString(readout_->day, QStringLiteral("dddd, d MMMM yyyy"));
    try {
        text += QStringLiteral(": ")
            + spokenLevels(computeDayNumber(context_.currentBirthDate(), readout_->day), context_.algorithm());
    } catch (const VelmoraError&) {
        // The drawing reports a bad birth date; the day is still read.
    }
    return text;
}

// Every mouse move replaces the readout and clears the keyboard flag. onDrawingKey sets that flag
// again after calling this.
void GraphWindow::onDrawingMouseMove(int x, int y)
{
    readoutAt_ = QPoint(x, y);
    readout_ = graphReadout(context_.viewedDate(), x, y);
    keyboardCursor_ = false;
    // A screen reader reads the day under the readout and its levels.
    drawingArea->setAccessibleName(tr("График") + QStringLiteral(": ") + spokenReadout());
    drawingArea->update();
}

void GraphWindow::onDrawingKey(int key)
{
    // The keyboard's readout walks the days (the middle of each day's ten
    // pixels) and the levels by one per cent, starting in the middle.
    constexpr int kDayWidth = 10;
    constexpr int kPercentHeight = 3;
    const QPoint at = readout_ ? readoutAt_ : QPoint(kGraphWidth / 2 + kDayWidth / 2, kGraphHeight / 2);
    const int firstX = kDayWidth / 2;
    const int lastX = kGraphWidth - kDayWidth / 2;
    // Snaps x to the centre of its day column. For example, x = 37 gives 37 - 7 + 5 = 35, and
    // Right then moves to 45. Unhandled keys return without changing anything.
    int x = at.x() - at.x() % kDayWidth + kDayWidth / 2;
    int y = at.y();
    switch (key) {
    case Qt::Key_Left: x = std::max(firstX, x - kDayWidth); break;
    case Qt::Key_Right: x = std::min(lastX, x + kDayWidth); break;
    case Qt::Key_Home: x = firstX; break;
    case Qt::Key_End: x = lastX; break;
    case Qt::Key_Up: y = std::max(0, y - kPercentHeight); break;
    case Qt::Key_Down: y = std::min(kGraphHeight - 1, y + kPercentHeight); break;
    default: return;
    }
    onDrawingMouseMove(x, y);
    // The keyboard's readout has no mouse pointer to show where it is, and
    // a reader hears a moved readout only when it is told.
    keyboardCursor_ = true;
    announce(drawingArea, spokenReadout());
}

void GraphWindow::openMenuFromKeyboard()
{
    // The menu opens at the drawing's top-left corner with its first action active, so Enter runs
    // it.
    paintMenu->popup(drawingArea->mapToGlobal(QPoint(0, 0)));
    if (!paintMenu->actions().isEmpty())
        paintMenu->setActiveAction(paintMenu->actions().constFirst());
}

// The readout's levels may belong to a curve just hidden, so it is dropped and the accessible name
// goes back to the plain title.
void GraphWindow::curveToggled()
{
    readout_.reset();
    drawingArea->setAccessibleName(tr("График"));
    drawingArea->update();
}

void GraphWindow::onPhysicalLabelClick()
{
    physicalCheck->toggle();
}

void GraphWindow::onEmotionalLabelClick()
{
    emotionalCheck->toggle();
}

void GraphWindow::onIntellectualLabelClick()
{
    intellectualCheck->toggle();
}

void GraphWindow::onCreativeLabelClick()
{
    creativeCheck->toggle();
}

void GraphWindow::onHide()
{
    close();
}

void GraphWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    giveOwnTaskbarButton(this);
    // placed_ records whether the window has been positioned yet, so only its first show centres
    // it.
    centerOnFirstShow(this, placed_);
    repaintDrawing();
}

GraphArea::GraphArea(GraphWindow& graphWindow, QWidget* parent)
    : QWidget(parent)
    , graphWindow_(graphWindow)
{
    // Mouse tracking delivers moves without a pressed button, so the readout follows the pointer.
    setMouseTracking(true);
    // WA_OpaquePaintEvent tells Qt not to clear the background before paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The readout and the drawing's menu (Menu key, Shift+F10) from the keyboard too.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("График"));
    setAccessibleDescription(tr("Стрелки влево и вправо, Home и End выбирают день; вверх и вниз — уровень"));
}

void GraphArea::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
        graphWindow_.onDrawingKey(event->key());
        return;
    // F10 without Shift, or with other modifiers, goes on to QWidget.
    case Qt::Key_F10:
        // Shift+F10 is the menu key of keyboards without one.
        if (event->modifiers() == Qt::ShiftModifier) {
            graphWindow_.openMenuFromKeyboard();
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void GraphArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    graphWindow_.paintArea(painter);
}

void GraphArea::mouseMoveEvent(QMouseEvent* event)
{
    // Position in drawing-area coordinates, the same ones graphReadout and the cursor use.
    const QPoint at = event->position().toPoint();
    graphWindow_.onDrawingMouseMove(at.x(), at.y());
}

void GraphArea::mousePressEvent(QMouseEvent* event)
{
    // The right button opens the drawing's menu; the others drag the window.
    if (event->button() != Qt::RightButton)
        startWindowDrag(this);
}

void GraphArea::contextMenuEvent(QContextMenuEvent* event)
{
    // From the keyboard the menu opens at the drawing's corner, its first
    // item chosen.
    if (event->reason() == QContextMenuEvent::Keyboard)
        graphWindow_.openMenuFromKeyboard();
    else
        graphWindow_.paintMenu->popup(event->globalPos());
}

} // namespace velmora
