/*
 * Builds a fixed-size modal window comparing two profiles chosen in cb1 and cb2, with a score box,
 * a day-difference line, three rhythm value labels and three ChartBox widgets drawing both
 * people's curves of one rhythm each. Each non-spontaneous show recolours from the settings,
 * refills both selectors and computes the texts. Each later selector change recomputes the texts
 * and repaints the charts. Every ChartBox paints through the dialog's private paintChart.
 * Computing errors are rethrown to runReported, painting errors go to paintErrors_.
 */
#include "ui/CompareDlg.h"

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

namespace velmora {

namespace {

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

// A 400 by 30 selector at x 15 with up to 8 visible items and 24-pixel icons; the two at y 10 and
// y 50 leave a 10-pixel gap.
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
// only when the window is shown.
TfmCompare::TfmCompare(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , context_(context)
{
    setUpFixedWindow(this, QStringLiteral("fmCompare"), QStringLiteral("Сравнение биоритмов двух людей"), QSize(607, 315));

    cb1 = makeSelector(this, QStringLiteral("cb1"), 10);
    cb2 = makeSelector(this, QStringLiteral("cb2"), 50);

    Bevel1 = makeBevel(this, QRect(429, 10, 173, 70));

    spFon0 = makeBackground(this, QStringLiteral("spFon0"), QRect(508, 38, 84, 35));
    spFon0->setRounded(true);
    spFon1 = makeBackground(this, QStringLiteral("spFon1"), QRect(0, 91, 200, 30));
    spFon2 = makeBackground(this, QStringLiteral("spFon2"), QRect(202, 91, 200, 30));
    spFon3 = makeBackground(this, QStringLiteral("spFon3"), QRect(405, 91, 200, 30));

    Label1 = makeLabel(this, QStringLiteral("Label1"), QString(), 439, 13, 16);
    // The caption is kept with its CR; a label shows it as a line break.
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Совмес-\nтимость"), 439, 35, 16);
    lbResult = makeLabel(this, QStringLiteral("lbResult"), QString(), 517, 40, 24);
    lbFiz = makeLabel(this, QStringLiteral("lbFiz"), QStringLiteral("физической"), 8, 94, 16);
    lbEm = makeLabel(this, QStringLiteral("lbEm"), QStringLiteral("эмоциональной"), 208, 94, 16);
    lbInt = makeLabel(this, QStringLiteral("lbInt"), QStringLiteral("интелектуальной"), 416, 94, 16);
    lbF = makeLabel(this, QStringLiteral("lbF"), QString(), 156, 94, 17);
    lbE = makeLabel(this, QStringLiteral("lbE"), QString(), 358, 94, 17);
    lbI = makeLabel(this, QStringLiteral("lbI"), QString(), 560, 94, 17);

    pbF = new ChartBox(*this, Rhythm::Physical, this);
    pbF->setObjectName(QStringLiteral("pbF"));
    pbF->setGeometry(0, 125, kChartWidth, kChartHeight);
    pbE = new ChartBox(*this, Rhythm::Emotional, this);
    pbE->setObjectName(QStringLiteral("pbE"));
    pbE->setGeometry(202, 125, kChartWidth, kChartHeight);
    pbI = new ChartBox(*this, Rhythm::Intellectual, this);
    pbI->setObjectName(QStringLiteral("pbI"));
    pbI->setGeometry(405, 125, kChartWidth, kChartHeight);

    OKBtn = new QPushButton(QStringLiteral("Скрыть"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(1, 280, 605, 33);
    // Default and focused, so Enter closes the window from the start.
    OKBtn->setDefault(true);
    OKBtn->setFocus();
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    // Both selectors lead to the same recomputation; while Filling is true, from construction
    // until FormShow ends, their index changes do not recompute.
    connect(cb1, &QComboBox::currentIndexChanged, this, &TfmCompare::cb1Change);
    connect(cb2, &QComboBox::currentIndexChanged, this, &TfmCompare::cb2Change);
    dragWindowBy({pbF, pbE, pbI, lbFiz, lbEm, lbInt, lbResult});
}

// Clearing first keeps repeated showings from listing profiles twice; items follow the profile
// order, so an item's index is the profile's index.
void TfmCompare::fillSelector(QComboBox* box)
{
    box->clear();
    const LogoList& logos = context_.logos();
    for (const ProfileRecord& profile : context_.profiles())
        box->addItem(QIcon(QPixmap::fromImage(logos.image(profile.LogoIndex))), ProfileCaption(profile));
}

void TfmCompare::FormShow()
{
    const SettingsRecord& settings = context_.settings();
    const QColor background = toQColor(settings.BackgroundColor);
    for (ShapeWidget* shape : {spFon0, spFon1, spFon2, spFon3})
        shape->setFill(background);
    for (QLabel* label : {lbF, lbE, lbI, lbResult})
        setLabelColor(label, toQColor(settings.TextColor));
    setLabelColor(lbFiz, toQColor(settings.PhysicalColor));
    setLabelColor(lbEm, toQColor(settings.EmotionalColor));
    setLabelColor(lbInt, toQColor(settings.IntellectualColor));

    // clear, addItem and setCurrentIndex all emit currentIndexChanged; the flag keeps each from
    // recomputing on half-filled lists.
    Filling = true;
    fillSelector(cb1);
    cb1->setCurrentIndex(SelectedProfileIndex(context_.profiles()));
    fillSelector(cb2);
    // The second selector differs from the first when it can: a first of 0 with two or more
    // profiles gives 1, anything else gives 0; a single profile gives 0 and 0, shown as blank
    // texts.
    if (cb1->currentIndex() == 0 && cb1->count() >= 2)
        cb2->setCurrentIndex(1);
    else
        cb2->setCurrentIndex(0);
    Filling = false;
    // Cleared before the repaint so an error from an earlier showing can be reported again.
    paintErrors_.reset();
    update();
    // Called directly because the flag stopped the index changes; a throw goes out to the
    // runReported in showEvent.
    UpdateCompatibility();
}

void TfmCompare::UpdateCompatibility()
{
    const int first = cb1->currentIndex();
    const int second = cb2->currentIndex();
    const ProfileList& profiles = context_.profiles();
    const int count = static_cast<int>(profiles.size());
    // Both selectors on one person, an empty selection (-1) or an index past the profile list
    // blank all five texts.
    if (first == second || first < 0 || second < 0 || first >= count || second >= count) {
        for (QLabel* label : {Label1, lbF, lbE, lbI, lbResult})
            setText(label, QString());
        return;
    }
    // Labels change only after both steps succeed, so after a bad birth date they keep their
    // previous texts.
    CompatibilityResult result;
    try {
        const std::int64_t days = BirthDifference(profiles[first].BirthDate, profiles[second].BirthDate);
        result = ComputeCompatibility(days, context_.algorithm());
    } catch (const VelmoraError& error) {
        // Reported by the caller's error report; the charts need not say it again.
        paintErrors_.markReported(error.text());
        throw;
    }
    QFont font = Label1->font();
    font.setPointSize(result.differencePointSize);
    Label1->setFont(font);
    setText(Label1, result.differenceText);
    setText(lbF, result.physicalText);
    setText(lbE, result.emotionalText);
    setText(lbI, result.intellectualText);
    setText(lbResult, result.overallText);
}

void TfmCompare::cb1Change()
{
    // Recomputes only outside a refill, inside runReported so an error is reported rather than
    // left to escape the signal; the charts are repainted either way.
    if (!Filling)
        runReported([this]() { UpdateCompatibility(); });
    update();
    // The charts paint opaquely, so the window's own repaint leaves them out.
    for (ChartBox* chart : {pbF, pbE, pbI})
        chart->update();
}

void TfmCompare::cb2Change()
{
    // The texts and charts depend on both selections, so both selectors share one handler.
    cb1Change();
}

void TfmCompare::DrawRhythmCurve(QPainter& painter, Rhythm rhythm, bool first, const QString& birthDate)
{
    const SettingsRecord& settings = context_.settings();
    // Physical colour unless the rhythm is emotional or intellectual; a bad birth date throws from
    // ComputeDayNumber out to paintChart.
    Color color = settings.PhysicalColor;
    if (rhythm == Rhythm::Emotional)
        color = settings.EmotionalColor;
    else if (rhythm == Rhythm::Intellectual)
        color = settings.IntellectualColor;
    const std::int32_t day = ComputeDayNumber(birthDate, context_.viewedDate());
    velmora::DrawRhythmCurve(painter, rhythm, first, day, context_.algorithm(), settings.BackgroundColor,
                             settings.TextColor, color);
}

void TfmCompare::paintChart(QPainter& painter, Rhythm rhythm)
{
    // Filled first because the chart paints opaquely and nothing else clears its area.
    painter.fillRect(QRect(0, 0, kChartWidth, kChartHeight), toQColor(context_.settings().BackgroundColor));
    const ProfileList& profiles = context_.profiles();
    const int count = static_cast<int>(profiles.size());
    const int first = cb1->currentIndex();
    const int second = cb2->currentIndex();
    try {
        // Each curve is drawn only for a valid index, so one empty selection still leaves the
        // other curve.
        if (first >= 0 && first < count)
            DrawRhythmCurve(painter, rhythm, true, profiles[first].BirthDate);
        if (second >= 0 && second < count)
            DrawRhythmCurve(painter, rhythm, false, profiles[second].BirthDate);
    } catch (const VelmoraError& error) {
        // The error is not thrown out of the paint event; it is handed to paintErrors_ together
        // with the exception.
        paintErrors_.report(this, std::current_exception(), error.text());
    }
}

void TfmCompare::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Window-system shows, such as a restore after minimising, leave the contents as they were.
    if (event->spontaneous())
        return;
    centerOnFirstShow(this, placed_);
    runReported([this]() { FormShow(); });
}

void TfmCompare::keyPressEvent(QKeyEvent* event)
{
    // "Скрыть" is also the cancel button, and it closes with OK.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The click reaches accept through the button's signal, so Escape ends the dialog as
        // Accepted, not Rejected.
        OKBtn->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfmCompare::mousePressEvent(QMouseEvent*)
{
    startWindowDrag(this);
}

ChartBox::ChartBox(TfmCompare& form, Rhythm rhythm, QWidget* parent)
    : QWidget(parent)
    , form_(form)
    , rhythm_(rhythm)
{
    // Qt then does not erase the chart before paintEvent, which is why paintChart fills the whole
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    form_.paintChart(painter, rhythm_);
}

} // namespace velmora
