/*
 * Fills the day panel from the selected calendar day and colours it from the settings. The levels
 * for that day and the next are computed from the shown profile's birth date. The arrows show the
 * trend between the two days, the labels show the text of each level and the bars show its width.
 * The coloured or monochrome look is chosen from the `ColoredLabels` setting.
 */
#include "ui/MainWindow.h"

#include "ui/Painters.h"

#include "core/Calc.h"
#include "core/LevelText.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPalette>

namespace velmora {

namespace {

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

void MainWindow::updateDayPanel()
{
    RhythmLevels today;
    RhythmLevels next;
    try {
        // The day number is counted from the shown profile's birth date up to the date selected in
        // the calendar.
        const std::int32_t day = computeDayNumber(currentBirthDate_, calendar->selectedDate());
        const Algorithm alg = algorithm();
        today = rhythmValues(day, alg);
        // The sum is widened to 64 bits before the addition, so it cannot wrap, and `checkedInt32`
        // brings it back to 32 bits.
        next = rhythmValues(checkedInt32(static_cast<std::int64_t>(day) + 1), alg);
    } catch (...) {
        // The panel would otherwise go on showing another day's values.
        dayPanel->clearLevels();
        throw;
    }

    // The next day's levels are used only for the arrows, which show whether each level rises from
    // the selected day.
    const TrendFlags trends = trendsBetween(today, next);
    dayPanel->physicalArrow->setRising(trends.physical);
    dayPanel->emotionalArrow->setRising(trends.emotional);
    dayPanel->intellectualArrow->setRising(trends.intellectual);

    dayPanel->physicalLabel->setText(displayLevelText(today.physical));
    dayPanel->emotionalLabel->setText(displayLevelText(today.emotional));
    dayPanel->intellectualLabel->setText(displayLevelText(today.intellectual));

    // The frames may not have followed a resize of a hidden window yet.
    dayPanel->relayout();
    setBarWidth(dayPanel->physicalBar, roundToInt64(today.physical));
    setBarWidth(dayPanel->emotionalBar, roundToInt64(today.emotional));
    setBarWidth(dayPanel->intellectualBar, roundToInt64(today.intellectual));
    dayPanel->showLevels();
}

void MainWindow::setBarWidth(PanelShape* bar, long long percent)
{
    // Every bar is measured against the physical track's width, which `relayout` has just brought
    // up to date.
    bar->resize(innerBarWidth(dayPanel->physicalTrack->width(), percent), bar->height());
}

ArrowColors MainWindow::arrowColors() const
{
    // The coloured look draws the arrows in the background and text colours from the settings; the
    // monochrome look takes them from the window's palette.
    if (data_.settings.ColoredLabels != 0)
        return {toQColor(data_.settings.BackgroundColor), toQColor(data_.settings.TextColor)};
    return {palette().color(QPalette::Button), palette().color(QPalette::WindowText)};
}

void MainWindow::applyColoredLabels()
{
    const QColor physical = toQColor(data_.settings.PhysicalColor);
    const QColor emotional = toQColor(data_.settings.EmotionalColor);
    const QColor intellectual = toQColor(data_.settings.IntellectualColor);
    setTextColor(dayPanel->physicalLabel, physical);
    setTextColor(dayPanel->physicalNameLabel, physical);
    dayPanel->physicalBar->setBrushColor(physical);
    setTextColor(dayPanel->emotionalLabel, emotional);
    setTextColor(dayPanel->emotionalNameLabel, emotional);
    dayPanel->emotionalBar->setBrushColor(emotional);
    setTextColor(dayPanel->intellectualLabel, intellectual);
    setTextColor(dayPanel->intellectualNameLabel, intellectual);
    dayPanel->intellectualBar->setBrushColor(intellectual);
    dayPanel->background->setBrushColor(toQColor(data_.settings.BackgroundColor));
    dayPanel->fitTracksTo(Qt::black); // the coloured look keeps its white tracks
    dayPanel->physicalArrow->update();
    dayPanel->emotionalArrow->update();
    dayPanel->intellectualArrow->update();
}

void MainWindow::applyMonochromeLabels()
{
    // All six labels and all three bars take the palette's text colour.
    const QColor text = palette().color(QPalette::WindowText);
    for (QLabel* label : {dayPanel->physicalLabel, dayPanel->physicalNameLabel, dayPanel->emotionalLabel, dayPanel->emotionalNameLabel, dayPanel->intellectualLabel, dayPanel->intellectualNameLabel})
        setTextColor(label, text);
    for (PanelShape* bar : {dayPanel->physicalBar, dayPanel->emotionalBar, dayPanel->intellectualBar})
        bar->setBrushColor(text);
    dayPanel->fitTracksTo(text);
    // The background loses its brush colour rather than being given the palette's colour.
    dayPanel->background->setBrushClear(true);
}

} // namespace velmora
