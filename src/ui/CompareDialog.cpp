/*
 * Builds a fixed-size modal window that compares two profiles: two selectors at the top, a score
 * box with its caption and a day-difference line, three rhythm labels with their values, and three
 * ChartBox widgets, each drawing both people's curves of one rhythm. Each non-spontaneous show
 * recolours everything from the settings, refills both selectors and computes the texts. After
 * that, every selector change recomputes the texts and repaints the charts. ChartBox keeps a
 * reference to the dialog and paints through its private paintChart. Computing errors are rethrown
 * to runReported, while painting errors go to paintErrors_.
 */
#include "ui/CompareDialog.h"

#include "analysis/Compatibility.h"
#include "core/Errors.h"
#include "platform/Application.h"
#include "ui/AppContext.h"
#include "ui/Painters.h"
#include "ui/ViewWidgets.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include <QFontMetrics>
#include <algorithm>

namespace velmora {

namespace {

// From the frame's left edge to the score's background.
constexpr int kCaptionWidth = 508 - 439 - 2;
// Inside the bevel (429) and a gap short of the score.
constexpr int kWideCaptionRoom = 508 - 2 - 432;

// Creates a child label at (x, y) in the UI font of the given pixel size and fits it to its text;
// labels are placed by position only, so later text changes go through setText below to be
// refitted.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int pixelSize)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(uiFont(pixelSize));
    label->move(x, y);
    fitToText(label);
    return label;
}

ShapeWidget* makeBackground(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* shape = new ShapeWidget(parent);
    shape->setObjectName(name);
    shape->setGeometry(geometry);
    return shape;
}

// Each selector is 400 by 30 pixels at x 15, so the ones at y 10 and y 50 leave a 10-pixel gap;
// the popup shows up to 8 profiles before scrolling, each with a 24-pixel icon.
QComboBox* makeSelector(QWidget* parent, const QString& name, int y)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(15, y, 400, 30);
    box->setFont(uiFont(17));
    box->setMaxVisibleItems(8);
    box->setIconSize(QSize(24, 24));
    return box;
}

// Refits after each change, since a label outside a layout otherwise keeps the size of its
// previous text.
void setText(QLabel* label, const QString& text)
{
    label->setText(text);
    fitToText(label);
}

} // namespace

// Places every child at fixed coordinates in the 607 by 315 window; profiles and colours are read
// only when the window is shown, not here.
CompareDialog::CompareDialog(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , context_(context)
{
    setUpFixedWindow(this, QStringLiteral("compareDialog"), tr("Сравнение биоритмов двух людей"), QSize(607, 315));

    firstPersonCombo = makeSelector(this, QStringLiteral("firstPersonCombo"), 10);
    secondPersonCombo = makeSelector(this, QStringLiteral("secondPersonCombo"), 50);
    // Set so a screen reader names which selector is which, not only the profile shown in it.
    firstPersonCombo->setAccessibleName(tr("Первый профиль"));
    secondPersonCombo->setAccessibleName(tr("Второй профиль"));

    frame = makeBevel(this, QRect(429, 10, 173, 70));

    // The score background spans x 508 to 592 and y 38 to 73; the caption below is kept two pixels
    // left of it and centred in its 35-pixel height.
    resultBackground = makeBackground(this, QStringLiteral("resultBackground"), QRect(508, 38, 84, 35));
    resultBackground->setRounded(true);
    physicalBackground = makeBackground(this, QStringLiteral("physicalBackground"), QRect(0, 91, 200, 30));
    emotionalBackground = makeBackground(this, QStringLiteral("emotionalBackground"), QRect(202, 91, 200, 30));
    intellectualBackground = makeBackground(this, QStringLiteral("intellectualBackground"), QRect(405, 91, 200, 30));

    differenceLabel = makeLabel(this, QStringLiteral("differenceLabel"), QString(), 439, 13, 16);
    // The caption wraps in the room left of the score; a soft hyphen lets a
    // long word break there.
    compatibilityCaption = makeLabel(this, QStringLiteral("compatibilityCaption"), tr("Совмес\u00ADтимость"), 439, 35, 16);
    const QString captionText = compatibilityCaption->text();
    // A translation may drop the soft hyphen, so the layout is chosen from the text actually set,
    // not from the source string.
    if (captionText.contains(QChar(0x00AD))) {
        // The word breaks at its soft hyphen onto two lines.
        compatibilityCaption->setWordWrap(true);
        // Width 67 puts the right edge at 439 + 67 = 506, two pixels short of the score at 508;
        // the height is however many wrapped lines the text needs at that width.
        compatibilityCaption->setFixedWidth(kCaptionWidth);
        compatibilityCaption->setFixedHeight(compatibilityCaption->heightForWidth(kCaptionWidth));
    } else {
        // A word without one stands whole on one line, reaching left within
        // the bevel and a pixel smaller at a time where it must.
        QFont font = compatibilityCaption->font();
        // Shrinks from the 16-pixel label font one pixel at a time and stops at 9 even if still
        // wider than 74; e.g. a word 80 pixels wide is tried at 15, then 14, until it fits.
        while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(captionText) > kWideCaptionRoom)
            font.setPixelSize(font.pixelSize() - 1);
        compatibilityCaption->setFont(font);
        const int width = std::max(kCaptionWidth, QFontMetrics(font).horizontalAdvance(captionText) + 1);
        const int height = QFontMetrics(font).height();
        // The right edge stays at 506 and a wider caption grows leftward, e.g. width 74 starts at
        // 432; the top centres the line in the score's band, so a height of 19 gives 38 + 8 = 46.
        compatibilityCaption->setGeometry(439 + kCaptionWidth - width, 38 + (35 - height) / 2, width, height);
    }
    // The value labels start empty; updateCompatibility fills them once two different profiles are
    // selected.
    resultLabel = makeLabel(this, QStringLiteral("resultLabel"), QString(), 517, 40, 24);
    physicalLabel = makeLabel(this, QStringLiteral("physicalLabel"), tr("физической"), 8, 94, 16);
    emotionalLabel = makeLabel(this, QStringLiteral("emotionalLabel"), tr("эмоциональной"), 208, 94, 16);
    intellectualLabel = makeLabel(this, QStringLiteral("intellectualLabel"), tr("интелектуальной"), 416, 94, 16);
    physicalValueLabel = makeLabel(this, QStringLiteral("physicalValueLabel"), QString(), 156, 94, 17);
    emotionalValueLabel = makeLabel(this, QStringLiteral("emotionalValueLabel"), QString(), 358, 94, 17);
    intellectualValueLabel = makeLabel(this, QStringLiteral("intellectualValueLabel"), QString(), 560, 94, 17);

    physicalChart = new ChartBox(*this, Rhythm::Physical, this);
    physicalChart->setObjectName(QStringLiteral("physicalChart"));
    physicalChart->setGeometry(0, 125, kChartWidth, kChartHeight);
    emotionalChart = new ChartBox(*this, Rhythm::Emotional, this);
    emotionalChart->setObjectName(QStringLiteral("emotionalChart"));
    emotionalChart->setGeometry(202, 125, kChartWidth, kChartHeight);
    intellectualChart = new ChartBox(*this, Rhythm::Intellectual, this);
    intellectualChart->setObjectName(QStringLiteral("intellectualChart"));
    intellectualChart->setGeometry(405, 125, kChartWidth, kChartHeight);

    hideButton = new QPushButton(tr("Скрыть"), this);
    hideButton->setObjectName(QStringLiteral("hideButton"));
    hideButton->setGeometry(1, 280, 605, 33);
    // Default and focused, so Enter closes the window from the start.
    hideButton->setDefault(true);
    hideButton->setFocus();
    connect(hideButton, &QPushButton::clicked, this, &QDialog::accept);

    // Both signals reach the same recomputation; while filling_ is true, from construction until
    // prepareToShow ends, the changes caused by filling the lists do not recompute.
    connect(firstPersonCombo, &QComboBox::currentIndexChanged, this, &CompareDialog::onFirstPersonChange);
    connect(secondPersonCombo, &QComboBox::currentIndexChanged, this, &CompareDialog::onSecondPersonChange);
    dragWindowBy({physicalChart, emotionalChart, intellectualChart, physicalLabel, emotionalLabel, intellectualLabel, resultLabel});
}

// Clearing first keeps repeated showings from listing profiles twice; items follow the profile
// order, so an item's index is the profile's index, which updateCompatibility and paintChart rely
// on.
void CompareDialog::fillSelector(QComboBox* box)
{
    box->clear();
    const LogoList& logos = context_.logos();
    for (const ProfileRecord& profile : context_.profiles())
        box->addItem(QIcon(QPixmap::fromImage(logos.image(profile.LogoIndex))), shownProfileCaption(profile.Name, profile.BirthDate));
}

// Runs on every non-spontaneous show, so colour or profile changes made while the window was
// hidden are picked up.
void CompareDialog::prepareToShow()
{
    const SettingsRecord& settings = context_.settings();
    const QColor background = toQColor(settings.BackgroundColor);
    for (ShapeWidget* shape : {resultBackground, physicalBackground, emotionalBackground, intellectualBackground})
        shape->setFill(background);
    for (QLabel* label : {physicalValueLabel, emotionalValueLabel, intellectualValueLabel, resultLabel})
        setLabelColor(label, toQColor(settings.TextColor));
    setLabelColor(physicalLabel, toQColor(settings.PhysicalColor));
    setLabelColor(emotionalLabel, toQColor(settings.EmotionalColor));
    setLabelColor(intellectualLabel, toQColor(settings.IntellectualColor));

    // clear, addItem and setCurrentIndex all emit currentIndexChanged; the flag keeps each of them
    // from recomputing on half-filled lists.
    filling_ = true;
    fillSelector(firstPersonCombo);
    firstPersonCombo->setCurrentIndex(selectedProfileIndex(context_.profiles()));
    fillSelector(secondPersonCombo);
    // The first selector starts on the selected profile. With that at index 0 and at least two
    // profiles, the second gets 1, otherwise 0. E.g. a first of 3 gives a second of 0, and a
    // single profile gives 0 and 0, which updateCompatibility shows as blank texts.
    if (firstPersonCombo->currentIndex() == 0 && firstPersonCombo->count() >= 2)
        secondPersonCombo->setCurrentIndex(1);
    else
        secondPersonCombo->setCurrentIndex(0);
    filling_ = false;
    // Cleared before the repaint so an error from an earlier showing can be reported again.
    paintErrors_.reset();
    update();
    // Called directly, since the flag stopped the index changes from doing it; a throw here goes
    // out to the runReported in showEvent.
    updateCompatibility();
}

void CompareDialog::updateCompatibility()
{
    const int first = firstPersonCombo->currentIndex();
    const int second = secondPersonCombo->currentIndex();
    const ProfileList& profiles = context_.profiles();
    const int count = static_cast<int>(profiles.size());
    // Both selectors on one person, an empty selection (-1) or an index past the profile list
    // blank all five texts instead of computing.
    if (first == second || first < 0 || second < 0 || first >= count || second >= count) {
        for (QLabel* label : {differenceLabel, physicalValueLabel, emotionalValueLabel, intellectualValueLabel, resultLabel})
            setText(label, QString());
        return;
    }
    // The labels change only after both steps succeed, so after a bad birth date they keep their
    // previous texts.
    CompatibilityResult result;
    try {
        const std::int64_t days = birthDifference(profiles[first].BirthDate, profiles[second].BirthDate);
        result = computeCompatibility(days, context_.algorithm());
    } catch (const VelmoraError& error) {
        // Reported by the caller's error report; the charts need not say it again.
        paintErrors_.markReported(error.text());
        throw;
    }
    // The result chooses the difference line's point size; setText then refits the label to the
    // new font and text.
    QFont font = differenceLabel->font();
    font.setPointSize(result.differencePointSize);
    differenceLabel->setFont(font);
    setText(differenceLabel, result.differenceText);
    setText(physicalValueLabel, result.physicalText);
    setText(emotionalValueLabel, result.emotionalText);
    setText(intellectualValueLabel, result.intellectualText);
    setText(resultLabel, result.overallText);
}

void CompareDialog::onFirstPersonChange()
{
    // Recomputes only outside a refill. The call runs inside runReported, so a thrown error is
    // reported rather than left to escape the signal. The charts are repainted either way, because
    // they draw each valid selection even when no texts can be computed.
    if (!filling_)
        runReported([this]() { updateCompatibility(); });
    update();
    // The charts paint opaquely, so the window's own repaint leaves them out.
    for (ChartBox* chart : {physicalChart, emotionalChart, intellectualChart})
        chart->update();
}

void CompareDialog::onSecondPersonChange()
{
    // Both texts and all three charts depend on both selections, so the second selector takes the
    // same path.
    onFirstPersonChange();
}

void CompareDialog::drawRhythmCurve(QPainter& painter, Rhythm rhythm, bool first, const QString& birthDate)
{
    const SettingsRecord& settings = context_.settings();
    // Physical colour unless the rhythm is emotional or intellectual; the day number runs from the
    // birth date to the viewed date, and a bad date throws out to paintChart.
    Color color = settings.PhysicalColor;
    if (rhythm == Rhythm::Emotional)
        color = settings.EmotionalColor;
    else if (rhythm == Rhythm::Intellectual)
        color = settings.IntellectualColor;
    const std::int32_t day = computeDayNumber(birthDate, context_.viewedDate());
    velmora::drawRhythmCurve(painter, rhythm, first, day, context_.algorithm(), settings.BackgroundColor,
                             settings.TextColor, color);
}

void CompareDialog::paintChart(QPainter& painter, Rhythm rhythm)
{
    // Filled first because the chart paints opaquely and nothing else clears its area.
    painter.fillRect(QRect(0, 0, kChartWidth, kChartHeight), toQColor(context_.settings().BackgroundColor));
    const ProfileList& profiles = context_.profiles();
    const int count = static_cast<int>(profiles.size());
    const int first = firstPersonCombo->currentIndex();
    const int second = secondPersonCombo->currentIndex();
    try {
        // Each curve is drawn only for a valid index, so one empty selection still leaves the
        // other; with both selectors on one profile its curve is drawn twice.
        if (first >= 0 && first < count)
            drawRhythmCurve(painter, rhythm, true, profiles[first].BirthDate);
        if (second >= 0 && second < count)
            drawRhythmCurve(painter, rhythm, false, profiles[second].BirthDate);
    } catch (const VelmoraError& error) {
        // The error is not thrown out of the paint event; it is handed to paintErrors_ together
        // with the exception.
        paintErrors_.report(this, std::current_exception(), error.text());
    }
}

void CompareDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Window-system shows, such as a restore after minimising, leave the contents as they were.
    if (event->spontaneous())
        return;
    centerOnFirstShow(this, placed_);
    runReported([this]() { prepareToShow(); });
}

void CompareDialog::keyPressEvent(QKeyEvent* event)
{
    // "Скрыть" is also the cancel button, and it closes with OK.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The click reaches accept through the button's signal, so Escape ends the dialog as
        // Accepted, not Rejected; Escape with a modifier goes to QDialog.
        hideButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CompareDialog::mousePressEvent(QMouseEvent*)
{
    startWindowDrag(this);
}

ChartBox::ChartBox(CompareDialog& compareDialog, Rhythm rhythm, QWidget* parent)
    : QWidget(parent)
    , compareDialog_(compareDialog)
    , rhythm_(rhythm)
{
    // Qt then does not erase the chart before paintEvent, which is why paintChart fills the whole
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    compareDialog_.paintChart(painter, rhythm_);
}

} // namespace velmora
