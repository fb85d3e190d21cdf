/*
 * Fills TForm1's day panel with the current profile's rhythm levels for the selected date, and
 * recolours its labels and bars. UpdateDayPanel computes the levels for that day and the next. It
 * marks each arrow rising when the next day's value is higher, writes the level texts and sizes
 * the inner bars through SetBarWidth. ApplyColoredLabels and ApplyMonochromeLabels switch the same
 * labels and bars between the settings' colours and the palette's text colour. arrowColors picks
 * by the same ColoredLabels setting.
 */
#include "ui/MainUnit.h"

#include "core/Calc.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPalette>

namespace velmora {

namespace {

QColor toQColor(Color color)
{
    return QColor(colorRed(color), colorGreen(color), colorBlue(color));
}

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

void TForm1::UpdateDayPanel()
{
    RhythmLevels today;
    RhythmLevels next;
    try {
        const std::int32_t day = ComputeDayNumber(lbDate->text(), Date2->selectedDate());
        const Algorithm alg = algorithm();
        today = RhythmValues(day, alg);
        // The next day is summed in 64 bits and passed through checkedInt32, so day + 1 is never
        // added in 32 bits.
        next = RhythmValues(checkedInt32(static_cast<std::int64_t>(day) + 1), alg);
    } catch (...) {
        // The panel would otherwise go on showing another day's values.
        Panel1->clearLevels();
        // The caller still gets the error after the levels are cleared.
        throw;
    }

    // Equal values count as not rising: 50 today and 50 tomorrow leaves the arrow falling.
    PhysicalRising = next.physical > today.physical;
    EmotionalRising = next.emotional > today.emotional;
    IntellectualRising = next.intellectual > today.intellectual;
    Panel1->PaintBox1->setRising(PhysicalRising);
    Panel1->PaintBox2->setRising(EmotionalRising);
    Panel1->PaintBox3->setRising(IntellectualRising);

    Panel1->lbFiz->setText(FormatLevelText(today.physical));
    Panel1->lbEm->setText(FormatLevelText(today.emotional));
    Panel1->lbInt->setText(FormatLevelText(today.intellectual));

    // The frames may not have followed a resize of a hidden window yet.
    Panel1->relayout();
    // Levels are rounded before sizing, so 42.6 gives a 43 percent bar.
    SetBarWidth(Panel1->spIn1, roundToInt64(today.physical));
    SetBarWidth(Panel1->spIn2, roundToInt64(today.emotional));
    SetBarWidth(Panel1->spIn3, roundToInt64(today.intellectual));
    Panel1->showLevels();
}

void TForm1::SetBarWidth(PanelShape* bar, long long percent)
{
    // Each inner bar is measured against spOut1's width, whichever bar it is, and keeps its own
    // height.
    bar->resize(InnerBarWidth(Panel1->spOut1->width(), percent), bar->height());
}

ArrowColors TForm1::arrowColors() const
{
    // Any nonzero value selects the stored colours.
    if (Settings.ColoredLabels != 0)
        return {toQColor(Settings.BackgroundColor), toQColor(Settings.TextColor)};
    return {palette().color(QPalette::Button), palette().color(QPalette::WindowText)};
}

void TForm1::ApplyColoredLabels()
{
    const QColor physical = toQColor(Settings.PhysicalColor);
    const QColor emotional = toQColor(Settings.EmotionalColor);
    const QColor intellectual = toQColor(Settings.IntellectualColor);
    setTextColor(Panel1->lbFiz, physical);
    setTextColor(Panel1->Label5, physical);
    Panel1->spIn1->setBrushColor(physical);
    setTextColor(Panel1->lbEm, emotional);
    setTextColor(Panel1->Label6, emotional);
    Panel1->spIn2->setBrushColor(emotional);
    setTextColor(Panel1->lbInt, intellectual);
    setTextColor(Panel1->Label7, intellectual);
    Panel1->spIn3->setBrushColor(intellectual);
    Panel1->spBevel->setBrushColor(toQColor(Settings.BackgroundColor));
    Panel1->fitTracksTo(Qt::black); // the coloured look keeps its white tracks
    Panel1->PaintBox1->update();
    Panel1->PaintBox2->update();
    Panel1->PaintBox3->update();
}

void TForm1::ApplyMonochromeLabels()
{
    const QColor text = palette().color(QPalette::WindowText);
    for (QLabel* label : {Panel1->lbFiz, Panel1->Label5, Panel1->lbEm, Panel1->Label6, Panel1->lbInt, Panel1->Label7})
        setTextColor(label, text);
    for (PanelShape* bar : {Panel1->spIn1, Panel1->spIn2, Panel1->spIn3})
        bar->setBrushColor(text);
    Panel1->fitTracksTo(text);
    // Monochrome leaves the bevel unfilled, where the coloured look fills it with BackgroundColor.
    Panel1->spBevel->setBrushClear(true);
}

} // namespace velmora
