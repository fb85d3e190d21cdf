// The day indicator panel: texts, bar widths, arrows and the two looks.
#include "MainWindowFixture.h"
#include "support/LanguageScope.h"

#include "core/ProgramLanguage.h"

#include "core/Calc.h"
#include "core/LevelText.h"
#include "ui/ColorSchemeDialog.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace velmora::test {
namespace {

// Paints one trend arrow into a 16 x 16 image, white on black, so that `picture` can compare it
// pixel by pixel with an expected figure.
QImage arrowImage(bool rising)
{
    QImage image(16, 16, QImage::Format_RGB32);
    QPainter painter(&image);
    paintTrendArrow(painter, image.rect(), rising, Qt::white, Qt::black);
    painter.end();
    return image;
}

// Turns an image into one string per row: '#' where the pixel is exactly black and '.' everywhere
// else. Any shade in between counts as '.', so antialiased edges would break the exact comparison.
QStringList picture(const QImage& image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x)
            row += image.pixelColor(x, y) == QColor(Qt::black) ? QLatin1Char('#') : QLatin1Char('.');
        rows << row;
    }
    return rows;
}

TEST(TrendArrow, RisingAndFallingFiguresFollowTheirLinesWithoutTheirEndPoints)
{
    // The expected rows are compared exactly, row by row. Any change in how `paintTrendArrow`
    // draws its lines shows up here as a mismatch.
    const QStringList rising = {
        "................", "................", "..............##", ".............###",
        "...........####.", "..........#.#.#.", "........##.#.#..", ".......#..#.#...",
        ".....##..#..#...", "....#...#..#....", ".....#.#..#.....", "......#...#.....",
        ".....##..#......", "....#..#.#......", "...#....#.......", "..#.............",
    };
    const QStringList falling = {
        "................", ".#..............", "..#.....#.......", "...#...#.#......",
        "....#..#.#......", ".....##...#.....", "......#...#.....", ".....#.#...#....",
        ".....#..#..#....", "....#....#..#...", ".....##...#..#..", ".......##..#.#..",
        ".........#..#.#.", "..........##.##.", "............####", "..............##",
    };
    EXPECT_EQ(picture(arrowImage(true)), rising);
    EXPECT_EQ(picture(arrowImage(false)), falling);
}

// The image starts green and the arrow is drawn only into the top half. The top half must take the
// white background and the bottom half must stay green, so the painting does not spill outside its
// rectangle.
TEST(TrendArrow, FillsOnlyTheClipRectangle)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    paintTrendArrow(painter, QRect(0, 0, 16, 8), true, Qt::white, Qt::black);
    painter.end();
    // Pixel (0, 0) is inside the 16 x 8 rectangle. Pixel (0, 12) is below it.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(0, 12), QColor(Qt::green));
}

TEST(DayPanelTexts, LevelsReadWithTwoDecimalsAndAFullLevelWithABlank)
{
    // Levels round to two decimals with a comma. For example, 0.116 rounds up to 0,12. A level
    // that rounds to 100.00, such as 99.996, reads "100 %", with a blank and no decimals.
    const std::pair<double, const char*> cases[] = {
        {63.4898, "63,49%"}, {4.9516, "4,95%"}, {0.1166, "0,12%"}, {0.116, "0,12%"},
        {50.0, "50,00%"},    {99.996, "100 %"}, {100.0, "100 %"},  {0.0, "0,00%"},
    };
    for (const auto& [level, text] : cases)
        EXPECT_EQ(formatLevelText(level), QString::fromUtf8(text)) << level;
}

TEST(DayPanelTexts, LevelsFollowTheLanguagesNumberFormat)
{
    // Each case sets the program language for its own scope only, so the number format is checked
    // one language at a time. English uses a decimal point; the full level keeps the same "100 %"
    // text in both languages.
    const struct {
        Language language;
        double level;
        const char* text;
    } cases[] = {
        {Language::Russian, 63.4898, "63,49%"}, {Language::Russian, 99.996, "100 %"},
        {Language::English, 63.4898, "63.49%"}, {Language::English, 0.116, "0.12%"},
        {Language::English, 99.996, "100 %"},   {Language::English, 100.0, "100 %"},
    };
    for (const auto& c : cases) {
        const LanguageScope scope(c.language);
        EXPECT_EQ(displayLevelText(c.level), QString::fromUtf8(c.text)) << c.level;
    }
}

TEST(DayPanelBars, InnerWidthRoundsHalvesToEven)
{
    // Pairs of percent and expected inner width for a 309-pixel track. A 0 percent level still
    // gets a width of 1, and 100 percent gets 308, one less than the track.
    const std::pair<int, int> cases[] = {{0, 1}, {50, 155}, {63, 194}, {100, 308}};
    for (const auto& [percent, width] : cases)
        EXPECT_EQ(innerBarWidth(309, percent), width) << percent;
}

class MainWindowPanelTest : public MainWindowFixture {
protected:
    // The panel at its design width of 597 pixels.
    void startWith(const QString& birthDate, std::uint8_t algorithm, std::uint8_t colored = 0)
    {
        // The stored window width is set to the panel's design width so that the panel and its
        // tracks come out at the sizes asserted below. Each call overwrites the settings and
        // profile files, so it can run again after the windows are reset.
        SettingsRecord settings;
        settings.WindowWidth = DayPanel::kDesignWidth;
        settings.Algorithm = algorithm;
        settings.ColoredLabels = colored;
        writeSettings(settings);
        // A single profile with `selected` set to 1, so it is the one the window computes for.
        writeProfiles({makeRecord(QStringLiteral("Анна"), birthDate, 0, 1)});
        start();
        ASSERT_EQ(form->dayPanel->width(), DayPanel::kDesignWidth);
        // The bar widths in these tests are taken from `innerBarWidth(309, …)`. They only hold if
        // the track really is 309 pixels wide.
        ASSERT_EQ(form->dayPanel->physicalTrack->width(), 309);
    }
};

TEST_F(MainWindowPanelTest, BirthDayShowsHalfLevelsRisingWithHalfBars)
{
    // The birth date is the fixed today, so every rhythm is expected at exactly 50,00%, rising,
    // with a half-width bar at the same x.
    startWith(formatDateText(clock.today()), 1);
    for (QLabel* text : {form->dayPanel->physicalLabel, form->dayPanel->emotionalLabel, form->dayPanel->intellectualLabel})
        EXPECT_EQ(text->text(), QStringLiteral("50,00%"));
    for (ArrowBox* arrow : {form->dayPanel->physicalArrow, form->dayPanel->emotionalArrow, form->dayPanel->intellectualArrow})
        EXPECT_TRUE(arrow->rising());
    for (PanelShape* bar : {form->dayPanel->physicalBar, form->dayPanel->emotionalBar, form->dayPanel->intellectualBar}) {
        EXPECT_EQ(bar->width(), 155);
        EXPECT_EQ(bar->x(), 22);
    }
}

TEST_F(MainWindowPanelTest, FullEmotionalLevelOnDaySevenOfTheOrdinaryAlgorithm)
{
    // Algorithm 0 is the ordinary one. Seven days after birth the emotional level reads full, its
    // bar is the full 308 pixels, and its arrow points down.
    startWith(formatDateText(clock.today().addDays(-7)), 0);
    EXPECT_EQ(form->dayPanel->emotionalLabel->text(), QStringLiteral("100 %"));
    EXPECT_EQ(form->dayPanel->emotionalBar->width(), 308);
    EXPECT_FALSE(form->dayPanel->emotionalArrow->rising());
}

TEST_F(MainWindowPanelTest, WideningTheWindowStretchesTheBarsAndRecomputesThem)
{
    // Only the track and label positions are checked after the resize. The bar width is re-derived
    // through `innerBarWidth` for the new 409-pixel track rather than taken from a literal.
    startWith(formatDateText(clock.today()), 1);
    const int textX = form->dayPanel->physicalLabel->x();
    form->resize(form->width() + 100, form->height());
    QApplication::processEvents();
    EXPECT_EQ(form->dayPanel->physicalTrack->width(), 409);
    EXPECT_EQ(form->dayPanel->physicalBar->width(), innerBarWidth(409, 50));
    EXPECT_EQ(form->dayPanel->physicalLabel->x(), textX + 100);
    // The intellectual name label's right edge must keep the same distance from the panel's right
    // edge as at the design width. That distance is computed from `kDesignWidth` minus the label's
    // design position and width.
    EXPECT_EQ(form->dayPanel->intellectualNameLabel->x() + form->dayPanel->intellectualNameLabel->width(),
              form->dayPanel->width() - (DayPanel::kDesignWidth - 442 - 137));
}

TEST_F(MainWindowPanelTest, ColouredLookAndBackToMonochromeThroughTheColourCommand)
{
    // Starts in the coloured look (the third argument is 1), with every colour at the
    // `SettingsRecord` defaults.
    startWith(formatDateText(clock.today()), 1, 1);
    const SettingsRecord defaults;
    // Converts a stored `Color` into a `QColor` through its red, green and blue parts, so stored
    // and shown colours can be compared.
    const auto qcolor = [](Color c) { return QColor(colorRed(c), colorGreen(c), colorBlue(c)); };
    const auto textColor = [](QLabel* label) { return label->palette().color(QPalette::WindowText); };

    EXPECT_EQ(textColor(form->dayPanel->physicalLabel), qcolor(defaults.PhysicalColor));
    EXPECT_EQ(textColor(form->dayPanel->emotionalNameLabel), qcolor(defaults.EmotionalColor));
    EXPECT_EQ(form->dayPanel->intellectualBar->brushColor(), qcolor(defaults.IntellectualColor));
    EXPECT_FALSE(form->dayPanel->background->brushClear());
    EXPECT_EQ(form->dayPanel->background->brushColor(), qcolor(defaults.BackgroundColor));
    // The arrow is grabbed as painted. Its corner must show the background colour and the pixel at
    // (2, 15) the text colour.
    const QImage arrow = form->dayPanel->physicalArrow->grab().toImage();
    EXPECT_EQ(arrow.pixelColor(0, 0), qcolor(defaults.BackgroundColor));
    EXPECT_EQ(arrow.pixelColor(2, 15), qcolor(defaults.TextColor)); // start of the rising shaft

    // Cancel re-applies the unchanged look.
    onNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // `onColorScheme` returns only after the modal closes. The handler queued just before it
    // answers the dialog, so the checks after the call see the result.
    form->onColorScheme();
    EXPECT_EQ(form->settings().ColoredLabels, 1);
    EXPECT_EQ(textColor(form->dayPanel->physicalLabel), qcolor(defaults.PhysicalColor));

    // The handler fills the dialog from a copy of the current settings with the monochrome look
    // and a new physical colour, then accepts it. Both changes must reach `form->settings()`.
    onNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<ColorSchemeDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        SettingsRecord chosen = form->settings();
        chosen.ColoredLabels = 0;
        chosen.PhysicalColor = makeColor(1, 2, 3);
        dialog->settingsToColorDialog(chosen);
        dialog->accept();
    });
    form->onColorScheme();
    EXPECT_EQ(form->settings().ColoredLabels, 0);
    EXPECT_EQ(form->settings().PhysicalColor, makeColor(1, 2, 3));
    // In the monochrome look the texts and bars follow the window palette's text colour, and the
    // background brush is cleared instead of painted.
    const QColor systemText = form->palette().color(QPalette::WindowText);
    for (QLabel* label : {form->dayPanel->physicalLabel, form->dayPanel->physicalNameLabel, form->dayPanel->intellectualLabel, form->dayPanel->intellectualNameLabel})
        EXPECT_EQ(textColor(label), systemText);
    EXPECT_EQ(form->dayPanel->physicalBar->brushColor(), systemText);
    EXPECT_TRUE(form->dayPanel->background->brushClear());
    // The arrows take the monochrome look at their next paint.
    const QImage plain = form->dayPanel->physicalArrow->grab().toImage();
    EXPECT_EQ(plain.pixelColor(0, 0), form->palette().color(QPalette::Button));
    EXPECT_EQ(plain.pixelColor(2, 15), systemText);
}

TEST_F(MainWindowPanelTest, MonochromeBarsStandOutOnTheirTracksUnderLightAndDarkThemes)
{
    // A dark palette is built by hand; the light one is whatever the application palette is when
    // the test starts. Both are restored-from values, and the light one is set back after the
    // loop.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
    dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
    dark.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::ButtonText, QColor(0xef, 0xf0, 0xf1));
    const QPalette light = QApplication::palette();
    struct Case {
        const char* theme;
        QPalette palette;
    } const cases[] = {{"light", light}, {"dark", dark}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        QApplication::setPalette(c.palette);
        // The application palette is set before `startWith`, so the new windows are built under
        // that theme. The stored settings and profiles are rewritten on each pass.
        startWith(formatDateText(clock.today()), 1); // half bars
        const QImage panel = form->dayPanel->grab().toImage();
        // The bar sample is 50 pixels into the half-width bar. The track sample is 60 pixels past
        // the bar's right edge on the same row, so it lies on the empty part of the track.
        const QPoint bar(form->dayPanel->physicalBar->x() + 50, form->dayPanel->physicalBar->y() + 7);
        const QPoint track(form->dayPanel->physicalBar->geometry().right() + 60, bar.y());
        EXPECT_EQ(panel.pixelColor(bar), c.palette.color(QPalette::WindowText));
        if (c.palette.color(QPalette::WindowText) == light.color(QPalette::WindowText)) {
            EXPECT_EQ(panel.pixelColor(track), QColor(Qt::white)); // a light theme keeps white tracks
        }
        // Whatever the theme, bar and track must differ by a contrast ratio of at least 3.0.
        EXPECT_GE(contrastRatio(panel.pixelColor(bar), panel.pixelColor(track)), 3.0);
        // The exit timer is stopped and the windows destroyed before the next theme, so the next
        // `startWith` builds fresh windows.
        form->exitTimer->stop();
        windows.reset();
    }
    QApplication::setPalette(light);
}

// Each row shows its own rhythm: text, bar and arrow of all three rows on
// days where the rhythms differ from each other in level and in trend.
TEST_F(MainWindowPanelTest, EachRowShowsItsOwnRhythmOnEveryDay)
{
    // Starts in the refined algorithm (1). The expected values are recomputed with
    // `Algorithm::Refined` from the same birth date.
    const QString birthDate = QStringLiteral("17.05.1984");
    startWith(birthDate, 1);
    struct Row {
        const char* name;
        QLabel* text;
        PanelShape* bar;
        ArrowBox* arrow;
        // A pointer to the `RhythmLevels` field of this row, so one loop can read the physical,
        // emotional or intellectual level.
        double RhythmLevels::*level;
    };
    const Row rows[] = {
        {"physical", form->dayPanel->physicalLabel, form->dayPanel->physicalBar, form->dayPanel->physicalArrow, &RhythmLevels::physical},
        {"emotional", form->dayPanel->emotionalLabel, form->dayPanel->emotionalBar, form->dayPanel->emotionalArrow, &RhythmLevels::emotional},
        {"intellectual", form->dayPanel->intellectualLabel, form->dayPanel->intellectualBar, form->dayPanel->intellectualArrow,
         &RhythmLevels::intellectual},
    };
    // Whether two rows ever differ in text, in bar width and in trend: a row
    // wired to another's value would otherwise go unnoticed.
    bool textsDiffer[3][3] = {};
    bool barsDiffer[3][3] = {};
    bool trendsDiffer[3][3] = {};
    // Offsets in days from the fixed today. Selecting each day in the calendar must recompute all
    // three rows.
    for (const int offset : {0, 3, 7, 11, 16, 20, 25}) {
        const QDate viewed = clock.today().addDays(offset);
        SCOPED_TRACE(viewed.toString(Qt::ISODate).toStdString());
        form->calendar->setSelectedDate(viewed);
        const std::int32_t day = computeDayNumber(birthDate, viewed);
        const RhythmLevels today = rhythmValues(day, Algorithm::Refined);
        // The arrow must point up exactly when the next day's level is strictly higher than the
        // viewed day's.
        const RhythmLevels next = rhythmValues(day + 1, Algorithm::Refined);
        for (int r = 0; r < 3; ++r) {
            const Row& row = rows[r];
            SCOPED_TRACE(row.name);
            const double level = today.*row.level;
            EXPECT_EQ(row.text->text(), formatLevelText(level));
            // The bar width uses the level rounded to a whole percent, the same rounding used
            // below to tell two bars apart.
            EXPECT_EQ(row.bar->width(), innerBarWidth(309, std::llround(level)));
            EXPECT_EQ(row.arrow->rising(), next.*row.level > level);
            for (int other = 0; other < 3; ++other) {
                const double otherLevel = today.*rows[other].level;
                // Flags accumulate with `|=` over all tested days. A pair only has to differ on
                // some day, not on every day.
                textsDiffer[r][other] |= formatLevelText(level) != formatLevelText(otherLevel);
                barsDiffer[r][other] |= std::llround(level) != std::llround(otherLevel);
                trendsDiffer[r][other] |= (next.*row.level > level) != (next.*rows[other].level > otherLevel);
            }
        }
    }
    for (int r = 0; r < 3; ++r)
        for (int other = 0; other < 3; ++other)
            if (r != other) {
                // Each ordered pair of distinct rows must have differed at least once in text, in
                // rounded bar width and in trend. The diagonal is skipped because a row never
                // differs from itself.
                EXPECT_TRUE(textsDiffer[r][other] && barsDiffer[r][other] && trendsDiffer[r][other])
                    << rows[r].name << " and " << rows[other].name << " never differ on the days tested";
            }
}

} // namespace
} // namespace velmora::test
