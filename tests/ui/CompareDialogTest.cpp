/*
 * Tests the dialog that compares two profiles' birth dates. It shows the difference in days, a
 * match percentage for each of the three rhythms, an overall score and a chart per rhythm. Each
 * test fills the shared FakeContext with profiles, builds a CompareDialog over it and calls
 * prepareToShow before reading the labels. Later changes to either person selector recompute the
 * dialog without another prepareToShow. The tests also cover the captions in both languages, the
 * switch to a smaller font, how the selectors start, the curve painter, the charts as grabbed from
 * the screen, a bad birth date, and the ways the dialog closes.
 */
#include "FakeContext.h"
#include "support/LanguageScope.h"
#include "ShownTexts.h"
#include "UiEnvironment.h"

#include "core/Errors.h"
#include "core/ProgramLanguage.h"
#include "support/Modal.h"
#include "ui/CompareDialog.h"
#include "ui/Painters.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Every profile date is an offset in days from this birth date, so each case controls the
// difference exactly.
const QDate kBirth(1985, 4, 10);

QString dateText(int offset)
{
    // For example, dateText(14) is 10.04.1985 plus 14 days, which gives "24.04.1985", the form the
    // profile records store.
    return kBirth.addDays(offset).toString(QStringLiteral("dd.MM.yyyy"));
}

class CompareDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The error list is shared by all tests. Clearing it lets the single-report check in the
        // bad-date test count only this test's errors.
        reportedErrors().clear();
        // A fixed viewed day keeps the computed texts from depending on the real date.
        context.viewed = QDate(2024, 3, 5);
        context.setAlgorithm(Algorithm::Ordinary);
    }
    // Any modal left open by a failing test is closed here so it does not carry into the next
    // test.
    void TearDown() override { closeStrayModals(); }

    FakeContext context;
};

TEST_F(CompareDialogTest, InEnglishTheDifferenceCountsItsDaysAndTheScoreHasADecimalPoint)
{
    const LanguageScope english(Language::English);
    // Each case gives a day count, the expected English difference text and, where it is not null,
    // the expected overall score.
    const struct {
        int days;
        const char* difference;
        const char* overall;
    } cases[] = {{1, "1 day apart", nullptr}, {14, "14 days apart", "12.3%"}, {1717, "1,717 days apart", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        // The context outlives the loop, so each pass starts from an empty profile list.
        context.profileList.clear();
        // The third argument marks Анна as the selected profile.
        context.addProfile(QStringLiteral("Анна"), dateText(0), true);
        context.addProfile(QStringLiteral("Борис"), dateText(c.days));
        CompareDialog dialog(context);
        dialog.prepareToShow();
        EXPECT_EQ(dialog.differenceLabel->text(), QString::fromUtf8(c.difference));
        if (c.overall)
            EXPECT_EQ(dialog.resultLabel->text(), QString::fromUtf8(c.overall));
        // Profile names aside, nothing Russian is left.
        QStringList russian = cyrillicTexts(&dialog);
        // The profile names are Cyrillic themselves, so any text that contains them is allowed to
        // stay.
        russian.removeIf([](const QString& text) {
            return text.contains(QStringLiteral("Анна")) || text.contains(QStringLiteral("Борис"));
        });
        EXPECT_EQ(russian, QStringList());
    }
}

// The caption left of the score is one word in both languages: the Russian
// one breaks at its soft hyphen onto two lines within its room instead of
// being cut, the English one stands whole on one line.
TEST_F(CompareDialogTest, CompatibilityCaptionKeepsWithinItsRoom)
{
    for (Language language : {Language::Russian, Language::English}) {
        const LanguageScope scope(language);
        CompareDialog dialog(context);
        QLabel* caption = dialog.compatibilityCaption;
        // Metrics are taken from the caption's own font, so the line-height bounds below match
        // what the label draws with.
        const QFontMetrics metrics(caption->font());
        SCOPED_TRACE(caption->text().toStdString());
        // Russian is expected to take two lines because it breaks at its soft hyphen. English is
        // expected to take one.
        const int lines = language == Language::Russian ? 2 : 1;
        // The caption must end at or before the left edge of the score's background, so the two
        // never overlap.
        EXPECT_LE(caption->geometry().right(), dialog.resultBackground->x());
        EXPECT_GE(caption->height(), lines * metrics.height());
        // Together the two checks pin the height to the line count: with a 15 px line, a Russian
        // caption must be 30 to 44 px tall.
        EXPECT_LT(caption->height(), (lines + 1) * metrics.height());
        if (language == Language::Russian) {
            // heightForWidth equal to the current height shows the label got exactly the room that
            // its wrapped text needs at this width.
            EXPECT_EQ(caption->heightForWidth(caption->width()), caption->height());
        } else {
            // The full English word fits the label's width unbroken.
            EXPECT_LE(metrics.horizontalAdvance(caption->text()), caption->width());
            // The English caption starts inside the frame's left edge instead of on it.
            EXPECT_GT(caption->x(), dialog.frame->x());
        }
    }
}

struct PairCase {
    int days;
    Algorithm algorithm;
    QString difference, physical, emotional, intellectual, overall;
};

TEST_F(CompareDialogTest, TextsFollowTheDifferenceOfTheBirthDates)
{
    // Zero days means identical rhythms, so every value is 100%. A 23-day difference is one full
    // physical period, matching the 23 in the curve test below, so physical is again 100%. The
    // Russian difference texts use "дней" for 0 and 14 and "дня" for 23.
    const PairCase cases[] = {
        {0, Algorithm::Ordinary, QStringLiteral("Разница в 0 дней"), QStringLiteral("100%"), QStringLiteral("100%"),
         QStringLiteral("100%"), QStringLiteral("100%")},
        {14, Algorithm::Ordinary, QStringLiteral("Разница в 14 дней"), QStringLiteral("22%"), QStringLiteral("0%"),
         QStringLiteral("15%"), QStringLiteral("12,3%")},
        {23, Algorithm::Ordinary, QStringLiteral("Разница в 23 дня"), QStringLiteral("100%"), QStringLiteral("64%"),
         QStringLiteral("39%"), QStringLiteral("67,9%")},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.days);
        context.profileList.clear();
        context.addProfile(QStringLiteral("Анна"), dateText(0), true);
        context.addProfile(QStringLiteral("Борис"), dateText(c.days));
        context.setAlgorithm(c.algorithm);
        CompareDialog dialog(context);
        dialog.prepareToShow();
        EXPECT_EQ(dialog.differenceLabel->text(), c.difference);
        EXPECT_EQ(dialog.physicalValueLabel->text(), c.physical);
        EXPECT_EQ(dialog.emotionalValueLabel->text(), c.emotional);
        EXPECT_EQ(dialog.intellectualValueLabel->text(), c.intellectual);
        EXPECT_EQ(dialog.resultLabel->text(), c.overall);
        // Under 10000 days the difference uses the 12-point type.
        EXPECT_EQ(dialog.differenceLabel->font().pointSize(), 12);
    }
}

// 9999 and 10000 days sit on either side of the threshold. Only the second one switches the
// difference label to 10 points.
TEST_F(CompareDialogTest, TenThousandDaysOrMoreUseTheSmallerType)
{
    context.addProfile(QStringLiteral("Анна"), dateText(0), true);
    context.addProfile(QStringLiteral("Борис"), dateText(9999));
    context.addProfile(QStringLiteral("Вера"), dateText(10000));
    CompareDialog dialog(context);
    dialog.prepareToShow();
    EXPECT_EQ(dialog.differenceLabel->font().pointSize(), 12);
    // Changing the selector alone recomputes the dialog. No new prepareToShow is called.
    dialog.secondPersonCombo->setCurrentIndex(2);
    EXPECT_EQ(dialog.differenceLabel->text(), QStringLiteral("Разница в 10000 дней"));
    EXPECT_EQ(dialog.differenceLabel->font().pointSize(), 10);
}

TEST_F(CompareDialogTest, SelectorsStartOnTheSelectedProfileAndTheDefaultPartner)
{
    struct Case {
        int selected; // -1: none marked
        int first, second;
    } const cases[] = {{0, 0, 1}, {2, 2, 0}, {1, 1, 0}, {-1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        context.profileList.clear();
        for (int i = 0; i < 3; ++i)
            context.addProfile(QStringLiteral("Профиль %1").arg(i), dateText(i * 5), i == c.selected, i);
        CompareDialog dialog(context);
        dialog.prepareToShow();
        // filling() is false once prepareToShow has returned, so later selector changes are
        // handled as user changes.
        EXPECT_FALSE(dialog.filling());
        ASSERT_EQ(dialog.firstPersonCombo->count(), 3);
        ASSERT_EQ(dialog.secondPersonCombo->count(), 3);
        // A selector item shows the name, two spaces, a hyphen, two spaces and the birth date.
        EXPECT_EQ(dialog.firstPersonCombo->itemText(1), QStringLiteral("Профиль 1  -  ") + dateText(5));
        EXPECT_EQ(dialog.firstPersonCombo->currentIndex(), c.first);
        EXPECT_EQ(dialog.secondPersonCombo->currentIndex(), c.second);
    }
}

TEST_F(CompareDialogTest, TheSamePersonTwiceBlanksTheTextsAndAChangeRecomputes)
{
    context.addProfile(QStringLiteral("Анна"), dateText(0), true);
    context.addProfile(QStringLiteral("Борис"), dateText(14));
    CompareDialog dialog(context);
    dialog.prepareToShow();
    EXPECT_EQ(dialog.resultLabel->text(), QStringLiteral("12,3%"));

    // Both selectors now name Анна. Comparing a person with herself leaves every text empty.
    dialog.secondPersonCombo->setCurrentIndex(0);
    // The object name in the failure message says which label kept a text.
    for (QLabel* label : {dialog.differenceLabel, dialog.physicalValueLabel, dialog.emotionalValueLabel, dialog.intellectualValueLabel, dialog.resultLabel})
        EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();

    // Moving the first selector to Борис makes a distinct pair again, and the texts come back. The
    // difference stays 14 days whichever side each person is on.
    dialog.firstPersonCombo->setCurrentIndex(1);
    EXPECT_EQ(dialog.differenceLabel->text(), QStringLiteral("Разница в 14 дней"));
}

// The algorithm is read when prepareToShow runs. Switching it between two showings changes the
// physical value, which was 100% for 23 days under the ordinary periods.
TEST_F(CompareDialogTest, AlgorithmChoosesTheHalfPeriodsAtTheNextShowing)
{
    context.addProfile(QStringLiteral("Анна"), dateText(0), true);
    context.addProfile(QStringLiteral("Борис"), dateText(23));
    context.setAlgorithm(Algorithm::Ordinary);
    CompareDialog dialog(context);
    dialog.prepareToShow();
    EXPECT_EQ(dialog.physicalValueLabel->text(), QStringLiteral("100%"));
    context.setAlgorithm(Algorithm::Refined);
    dialog.prepareToShow();
    EXPECT_NE(dialog.physicalValueLabel->text(), QStringLiteral("100%"));
}

// The painter is called directly on an image, with no dialog involved. Two calls draw into the
// same image, and both curves and the frame are checked by pixel colour.
TEST_F(CompareDialogTest, SecondPersonIsDrawnInBackgroundAndRhythmColour)
{
    const SettingsRecord defaults;
    QImage image(kChartWidth, kChartHeight, QImage::Format_RGB32);
    // A black start means any pixel in a checked colour was drawn by one of the two calls.
    image.fill(Qt::black);
    QPainter painter(&image);
    drawRhythmCurve(painter, Rhythm::Physical, true, 0, Algorithm::Ordinary, defaults.BackgroundColor,
                    defaults.TextColor, defaults.PhysicalColor);
    drawRhythmCurve(painter, Rhythm::Physical, false, 11, Algorithm::Ordinary, defaults.BackgroundColor,
                    defaults.TextColor, defaults.PhysicalColor);
    painter.end();

    // Day 0 + i: the first curve starts at x = 12 with sin(K) of day 1.
    const int firstY = static_cast<int>(75 - 70 * std::sin(2 * M_PI / 23));
    EXPECT_EQ(image.pixelColor(12, firstY), toQColor(defaults.PhysicalColor));
    const QColor second = toQColor(0x00008833);
    bool secondSeen = false;
    // The whole image is scanned for the exact colour of the second curve. The outer loop stops
    // once it has been seen.
    for (int y = 0; y < kChartHeight && !secondSeen; ++y)
        for (int x = 0; x < kChartWidth; ++x)
            secondSeen = secondSeen || image.pixelColor(x, y) == second;
    EXPECT_TRUE(secondSeen);
    // Frame: background and the axis with its end ticks.
    EXPECT_EQ(image.pixelColor(100, 140), toQColor(defaults.BackgroundColor));
    // The axis runs along y = 75 in the text colour. The ticks near x = 6 and x = 194 mark its
    // ends, and at x = 198 it has already stopped.
    EXPECT_EQ(image.pixelColor(2, 75), toQColor(defaults.TextColor));
    EXPECT_EQ(image.pixelColor(6, 71), toQColor(defaults.TextColor));
    EXPECT_EQ(image.pixelColor(194, 78), toQColor(defaults.TextColor));
    EXPECT_NE(image.pixelColor(198, 75), toQColor(defaults.TextColor));
}

// What the window shows on the screen, chart by chart, once it is exposed
// and its pending paints are done (two grabs in a row agree).
std::vector<QImage> chartsOnScreen(CompareDialog& dialog)
{
    QElapsedTimer waited;
    waited.start();
    // This waits up to 5 s for the window to be exposed, so the grab below sees real pixels.
    while (!(dialog.windowHandle() && dialog.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(dialog.windowHandle() && dialog.windowHandle()->isExposed());
    const auto grabCharts = [&dialog] {
        QApplication::processEvents();
        // The whole window is grabbed once. Each chart is then cut out of it by its geometry and
        // converted to one format, so images from separate grabs compare equal when their pixels
        // do.
        const QPixmap screen = dialog.screen()->grabWindow(dialog.winId());
        std::vector<QImage> charts;
        for (QWidget* chart : {static_cast<QWidget*>(dialog.physicalChart), static_cast<QWidget*>(dialog.emotionalChart),
                               static_cast<QWidget*>(dialog.intellectualChart)})
            charts.push_back(screen.copy(chart->geometry()).toImage().convertToFormat(QImage::Format_RGB32));
        return charts;
    };
    std::vector<QImage> charts = grabCharts();
    // Grabs repeat until two in a row agree, bounded by the same 5 s timer that covered the
    // exposure wait.
    for (std::vector<QImage> again = grabCharts(); again != charts && waited.elapsed() < 5000; again = grabCharts())
        charts = again;
    return charts;
}

// A reference dialog is opened directly on the Анна–Вера pair. The other dialog starts on
// Анна–Борис and is switched to Вера, and its charts must then match the reference pixel for
// pixel.
TEST_F(CompareDialogTest, ChartsOnTheScreenFollowASelectorChange)
{
    context.addProfile(QStringLiteral("Анна"), dateText(0), true);
    context.addProfile(QStringLiteral("Борис"), dateText(5));
    context.addProfile(QStringLiteral("Вера"), dateText(11));
    FakeContext direct;
    direct.viewed = context.viewed;
    direct.setAlgorithm(Algorithm::Ordinary);
    direct.addProfile(QStringLiteral("Анна"), dateText(0), true);
    direct.addProfile(QStringLiteral("Вера"), dateText(11));

    CompareDialog opened(direct);
    opened.show();
    const std::vector<QImage> expected = chartsOnScreen(opened);
    opened.hide();

    CompareDialog changed(context);
    changed.show();
    const std::vector<QImage> before = chartsOnScreen(changed);
    // The opening charts must differ from the reference. Otherwise the match after the switch
    // would prove nothing.
    EXPECT_FALSE(before[0] == expected[0]);
    changed.secondPersonCombo->setCurrentIndex(2);
    const std::vector<QImage> after = chartsOnScreen(changed);
    changed.hide();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(after[static_cast<std::size_t>(i)] == expected[static_cast<std::size_t>(i)]) << "chart " << i;
}

// 32.13.2000 is not a valid date, so prepareToShow throws. filling() is still false after the
// throw, so the dialog does not stay stuck in its fill state.
TEST_F(CompareDialogTest, BadBirthDateStopsTheUpdateWithTheConversionError)
{
    context.addProfile(QStringLiteral("Анна"), dateText(0), true);
    context.addProfile(QStringLiteral("Борис"), QStringLiteral("32.13.2000"));
    CompareDialog dialog(context);
    EXPECT_THROW(dialog.prepareToShow(), DateConversionError);
    EXPECT_FALSE(dialog.filling());

    // Shown: reported once, though the charts meet it too.
    onNextModal([](QWidget* modal) {
        QApplication::processEvents();
        static_cast<QDialog*>(modal)->accept();
    });
    dialog.exec();
    QApplication::processEvents();
    EXPECT_EQ(reportedErrors().size(), 1u);
}

// Both Escape and the hide button end exec with Accepted, not Rejected.
TEST_F(CompareDialogTest, EscapeAndTheButtonCloseWithTheOkResult)
{
    context.addProfile(QStringLiteral("Анна"), dateText(0), true);
    context.addProfile(QStringLiteral("Борис"), dateText(14));
    CompareDialog dialog(context);
    onNextModal([](QWidget* modal) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(modal, &escape);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // exec also fills the labels, giving the same 12,3% that prepareToShow gives for 14 days.
    EXPECT_EQ(dialog.resultLabel->text(), QStringLiteral("12,3%"));

    onNextModal([&dialog](QWidget*) { dialog.hideButton->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

} // namespace
} // namespace velmora::test
