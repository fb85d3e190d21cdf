/*
 * Tests the window of special days built on a FakeContext whose viewed day is set in days after a
 * birth date of 15 June 1990. Tests cover the minimum, maximum and pair lists with the triple-day
 * captions, the label positions and object names, and the refined-algorithm notices and how a
 * screen reader hears them. Further tests cover time-line bar and label positions and colours,
 * English texts, refreshing while hidden, the page shown on first opening, a bad birth date, tab
 * titles and that no two texts overlap. Each test builds a window on the shared context, changes
 * the context, calls refresh() or show() and reads the window's public widgets.
 */
#include "FakeContext.h"
#include "support/LanguageScope.h"
#include "ShownTexts.h"
#include "UiEnvironment.h"

#include "core/DateText.h"
#include "core/Errors.h"
#include "core/ProgramLanguage.h"
#include "ui/Painters.h"
#include "ui/SpecialDaysWindow.h"
#include "ui/ViewWidgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

const QDate kBirth(1990, 6, 15);

QString dayText(int dayNumber)
{
    // Day numbers count from kBirth, so dayText(0) is the birth day itself and dayText(6) the date
    // six days later, formatted as the window formats dates.
    return formatDateText(kBirth.addDays(dayNumber));
}

QString single(int dayNumber, const char* abbreviation)
{
    // single and pair build the same expected entry, the date, a dash between one and two spaces,
    // then the text; they differ only in what the second part names.
    return dayText(dayNumber) + QStringLiteral(" -  ") + QString::fromUtf8(abbreviation);
}

QString pair(int dayNumber, const char* rhythms)
{
    return dayText(dayNumber) + QStringLiteral(" -  ") + QString::fromUtf8(rhythms);
}

class SpecialDaysWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The error log is shared across tests, so it is emptied before each one; the
        // bad-birth-date test expects exactly one entry.
        reportedErrors().clear();
        // Every test starts from viewing the birth day itself with the ordinary algorithm; tests
        // needing another day or algorithm change the context afterwards.
        context.viewDay(kBirth, 0, Algorithm::Ordinary);
    }

    FakeContext context;
};

TEST_F(SpecialDaysWindowTest, OrdinaryListsFillTheColumnsAndCaptions)
{
    SpecialDaysWindow window(context);
    window.refresh();

    const QString minimum[] = {single(17, "физ"), single(21, "эмо"), single(25, "инт"), single(40, "физ"),
                               single(49, "эмо"), single(58, "инт"), single(63, "физ")};
    // The first seven minima are expected in date order, one rhythm each; maxima 28 and 29 share
    // day 259, the physical one listed before the emotional one.
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(window.minSingles[n]->text(), minimum[n]);
    EXPECT_EQ(window.maxSingles[0]->text(), single(6, "физ"));
    EXPECT_EQ(window.maxSingles[28]->text(), single(259, "физ"));
    EXPECT_EQ(window.maxSingles[29]->text(), single(259, "эмо"));

    const QString minPairs[] = {pair(385, "физ+эмо"), pair(454, "физ+инт"), pair(553, "эмо+инт"),
                                pair(1029, "физ+эмо"), pair(1213, "физ+инт"), pair(1477, "эмо+инт"),
                                pair(1673, "физ+эмо"), pair(1972, "физ+инт"), pair(2317, "физ+эмо"),
                                pair(2401, "эмо+инт")};
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(window.minPairs[n]->text(), minPairs[n]);
    EXPECT_EQ(window.maxPairs[0]->text(), pair(259, "физ+эмо"));

    EXPECT_EQ(window.minTripleLabel->text(), QStringLiteral("Ближайщая дата тройного минимума  - ") + dayText(4249));
    EXPECT_EQ(window.maxTripleLabel->text(), QStringLiteral("Ближайщая дата тройного максимума  - ") + dayText(17003));
}

TEST_F(SpecialDaysWindowTest, EntriesReadDownTheColumnsFromLeftToRight)
{
    SpecialDaysWindow window(context);
    window.refresh();
    for (const auto* singles : {&window.minSingles, &window.maxSingles}) {
        // Entries fill ten rows per column, 24 pixels apart: index 9 is the last row of the first
        // column at y 224, and index 10 starts the next column 136 pixels to the right, at the
        // same top as index 0.
        EXPECT_EQ((*singles)[0]->pos(), QPoint(8, 8));
        EXPECT_EQ((*singles)[9]->pos(), QPoint(8, 224));
        EXPECT_EQ((*singles)[10]->pos(), QPoint(144, 8));
        EXPECT_EQ((*singles)[20]->pos(), QPoint(280, 8));
        // A label sized to its text must not run into the next column.
        for (QLabel* label : *singles)
            EXPECT_LE(label->width(), 136) << label->objectName().toStdString();
    }
    EXPECT_EQ(window.minPairs[0]->pos(), QPoint(432, 8));
    EXPECT_EQ(window.minTripleLabel->pos(), QPoint(45, 263));
    // Object names count from 1, so minSingle11 is index 10 and minPair10 is index 9.
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("minSingle11")), window.minSingles[10]);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("maxSingle21")), window.maxSingles[20]);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("minPair10")), window.minPairs[9]);
}

TEST_F(SpecialDaysWindowTest, RefinedShowsTheNoticesAndSwitchingBackRefillsThem)
{
    context.setAlgorithm(Algorithm::Refined);
    SpecialDaysWindow window(context);
    window.refresh();

    // The refined algorithm moves the first physical minimum from day 17 to day 18 and the fifth
    // entry, the emotional one, from day 49 to day 50.
    EXPECT_EQ(window.minSingles[0]->text(), single(18, "физ"));
    EXPECT_EQ(window.minSingles[4]->text(), single(50, "эмо"));
    const QString rows[] = {QStringLiteral("Для уточнённого"), QStringLiteral("алгоритма"), QStringLiteral("не"),
                            QStringLiteral("актуально.")};
    // Both pair lists show the notice split over four labels and leave the other six empty.
    for (const auto* pairs : {&window.minPairs, &window.maxPairs}) {
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ((*pairs)[n]->text(), rows[n]);
        for (int n = 4; n < 10; ++n)
            EXPECT_EQ((*pairs)[n]->text(), QString());
        // A screen reader hears the notice once, as one sentence.
        EXPECT_EQ((*pairs)[0]->accessibleName(), QStringLiteral("Для уточнённого алгоритма не актуально."));
        for (int n = 1; n < 4; ++n)
            EXPECT_TRUE((*pairs)[n]->accessibleName().trimmed().isEmpty() && !(*pairs)[n]->accessibleName().isEmpty());
    }
    EXPECT_EQ(window.minTripleLabel->text(), QStringLiteral("Для уточнённого алгоритма не актуально."));
    EXPECT_EQ(window.maxTripleLabel->text(), QStringLiteral("Для уточнённого алгоритма не актуально."));

    context.setAlgorithm(Algorithm::Ordinary);
    window.refresh();
    EXPECT_EQ(window.minPairs[0]->text(), pair(385, "физ+эмо"));
    EXPECT_EQ(window.minPairs[0]->accessibleName(), QString()); // read as its text again
    EXPECT_EQ(window.minPairs[9]->text(), pair(2401, "эмо+инт"));
    EXPECT_EQ(window.maxPairs[3]->text(), pair(903, "физ+эмо"));
    EXPECT_EQ(window.minTripleLabel->text(), QStringLiteral("Ближайщая дата тройного минимума  - ") + dayText(4249));
}

// Expected x positions of the five maximum and five minimum bars and of their date labels, in mark
// order.
struct TimeLineCase {
    const char* name;
    int dayNumber;
    std::array<int, 5> maxBars, maxLabels, minBars, minLabels;
};

TEST_F(SpecialDaysWindowTest, TimeLineBarsAndLabelsStandWhereTheLayoutPutsThem)
{
    const TimeLineCase cases[] = {
        {"from the birth day", 0, {70, 87, 104, 318, 383}, {17, 85, 153, 293, 358},
         {188, 232, 275, 437, 535}, {135, 203, 271, 412, 510}},
        // Three minima on the start day: their bars stand 17 pixels apart.
        {"triple minimum day", 4249, {202, 225, 247, 457, 535}, {149, 217, 285, 432, 510},
         {70, 87, 104, 324, 380}, {17, 85, 153, 285, 353}},
        {"triple maximum day", 17003, {70, 87, 104, 324, 380}, {17, 85, 153, 285, 353},
         {191, 225, 258, 446, 535}, {138, 206, 274, 421, 510}},
    };
    // One window serves all three cases, so each refresh must move the marks placed by the case
    // before.
    SpecialDaysWindow window(context);
    for (const TimeLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        context.viewDay(kBirth, c.dayNumber, Algorithm::Ordinary);
        window.refresh();
        for (int k = 0; k < 5; ++k) {
            // In the first case the first three maximum bars stand 17 pixels apart (70, 87, 104)
            // while their labels stand 68 apart (17, 85, 153).
            EXPECT_EQ(window.maxMarks[k]->x(), c.maxBars[k]) << "max bar " << k + 1;
            EXPECT_EQ(window.maxMarkLabels[k]->x(), c.maxLabels[k]) << "max label " << k + 1;
            EXPECT_EQ(window.minMarks[k]->x(), c.minBars[k]) << "min bar " << k + 1;
            EXPECT_EQ(window.minMarkLabels[k]->x(), c.minLabels[k]) << "min label " << k + 1;
            // The tops never move.
            EXPECT_EQ(window.maxMarks[k]->y(), 65);
            EXPECT_EQ(window.minMarks[k]->y(), 160);
            EXPECT_EQ(window.maxMarkLabels[k]->y(), 17);
            EXPECT_EQ(window.minMarkLabels[k]->y(), 239);
        }
    }
}

TEST_F(SpecialDaysWindowTest, TheFirstMaximumMarkAloneWrapsAtWordBoundaries)
{
    SpecialDaysWindow window(context);
    window.refresh();
    // A date followed by three abbreviations, too wide for one line once the width is held to the
    // date plus 4 pixels.
    const QString words = QStringLiteral("15.03.2024 физ эмо инт");
    for (int k = 0; k < 5; ++k) {
        for (QLabel* label : {window.maxMarkLabels[k], window.minMarkLabels[k]}) {
            label->setText(words);
            const QFontMetrics metrics(label->font());
            const int narrow = metrics.horizontalAdvance(QStringLiteral("15.03.2024")) + 4;
            // At that width only a label that wraps words reaches two lines; only maxMarkLabels[0]
            // may, and every other mark label must stay on one line.
            const bool wraps = label->heightForWidth(narrow) >= 2 * metrics.height();
            EXPECT_EQ(wraps, label == window.maxMarkLabels[0]) << label->objectName().toStdString();
        }
    }
}

TEST_F(SpecialDaysWindowTest, TimeLineMarksCarryTheRhythmColourAndTwoLineText)
{
    SettingsRecord& settings = context.settingsRecord;
    // Background and text colours get distinct values so each check below can tell which setting a
    // widget took.
    settings.BackgroundColor = makeColor(1, 2, 3);
    settings.TextColor = makeColor(4, 5, 6);
    SpecialDaysWindow window(context);
    window.refresh();

    struct Mark {
        QLabel* label;
        ShapeWidget* bar;
        int day;
        const char* abbreviation;
        Color color;
        const char* readAs; // by a screen reader, before the date
    } const marks[] = {
        {window.maxMarkLabels[0], window.maxMarks[0], 6, "физ", settings.PhysicalColor, "Максимум 1"},
        {window.maxMarkLabels[1], window.maxMarks[1], 7, "эмо", settings.EmotionalColor, "Максимум 2"},
        {window.maxMarkLabels[2], window.maxMarks[2], 8, "инт", settings.IntellectualColor, "Максимум 3"},
        {window.minMarkLabels[0], window.minMarks[0], 17, "физ", settings.PhysicalColor, "Минимум 1"},
    };
    for (const Mark& mark : marks) {
        // The label shows the date, a newline, five spaces and the abbreviation; the accessible
        // name reads the same on one line after the mark's heading.
        EXPECT_EQ(mark.label->text(), dayText(mark.day) + QStringLiteral("\n     ") + QString::fromUtf8(mark.abbreviation));
        EXPECT_EQ(mark.label->accessibleName(), QString::fromUtf8(mark.readAs) + QStringLiteral(": ") + dayText(mark.day)
                                                    + QStringLiteral(", ") + QString::fromUtf8(mark.abbreviation));
        EXPECT_EQ(mark.label->palette().color(QPalette::WindowText), toQColor(mark.color));
        EXPECT_EQ(mark.bar->fill(), toQColor(mark.color));
    }
    EXPECT_EQ(window.timeLineBackground->fill(), toQColor(settings.BackgroundColor));
    EXPECT_EQ(window.timeLineAxis->fill(), toQColor(settings.TextColor));
    EXPECT_EQ(window.maxCaption->palette().color(QPalette::WindowText), toQColor(settings.TextColor));
    EXPECT_EQ(window.minCaption->text(), QStringLiteral("Мин"));
}

TEST_F(SpecialDaysWindowTest, InEnglishEveryTextIsEnglishAndTheMarksKeepTheirRhythmColours)
{
    const LanguageScope english(Language::English);
    const SettingsRecord& settings = context.settingsRecord;
    SpecialDaysWindow window(context);
    window.refresh();

    // Abbreviations of other lengths than the Russian ones still name the
    // rhythm whose colour the mark wears.
    const struct {
        QLabel* label;
        ShapeWidget* bar;
        const char* text;
        Color color;
        const char* readAs;
    } marks[] = {
        {window.maxMarkLabels[0], window.maxMarks[0], "21 Jun 1990\n     Phys", settings.PhysicalColor, "High 1: 21 Jun 1990, Phys"},
        {window.maxMarkLabels[1], window.maxMarks[1], "22 Jun 1990\n     Emo", settings.EmotionalColor, "High 2: 22 Jun 1990, Emo"},
        {window.maxMarkLabels[2], window.maxMarks[2], "23 Jun 1990\n     Intel", settings.IntellectualColor, "High 3: 23 Jun 1990, Intel"},
        {window.minMarkLabels[0], window.minMarks[0], "2 Jul 1990\n     Phys", settings.PhysicalColor, "Low 1: 2 Jul 1990, Phys"},
    };
    for (const auto& mark : marks) {
        EXPECT_EQ(mark.label->text(), QString::fromUtf8(mark.text));
        EXPECT_EQ(mark.label->accessibleName(), QString::fromUtf8(mark.readAs));
        EXPECT_EQ(mark.label->palette().color(QPalette::WindowText), toQColor(mark.color)) << mark.text;
        EXPECT_EQ(mark.bar->fill(), toQColor(mark.color)) << mark.text;
    }
    EXPECT_EQ(window.minSingles[0]->text(), QStringLiteral("2 Jul 1990 -  Phys"));
    EXPECT_EQ(window.criticalDays[0]->text(), QStringLiteral("15 Jun 1990 -  Phys+Emo+Intel"));
    // The expected triple date is built with QLocale's "d MMM yyyy" format, the form the other
    // English dates take.
    EXPECT_EQ(window.minTripleLabel->text(), QStringLiteral("Next triple low: ") + QLocale().toString(kBirth.addDays(4249), QStringLiteral("d MMM yyyy")));
    // cyrillicTexts gathers every text the window shows or has read out that holds a Cyrillic
    // letter, apart from language names, so an empty list means nothing stayed in Russian.
    EXPECT_EQ(cyrillicTexts(&window), QStringList());

    context.setAlgorithm(Algorithm::Refined);
    window.refresh();
    // Under the refined algorithm the first pair label is read out as the same notice the triple
    // caption shows.
    EXPECT_EQ(window.minPairs[0]->accessibleName(), window.minTripleLabel->text());
    EXPECT_EQ(cyrillicTexts(&window), QStringList());
}

TEST_F(SpecialDaysWindowTest, HiddenRefreshAndShowingFollowTheMainWindow)
{
    SpecialDaysWindow window(context);
    window.refresh();
    EXPECT_EQ(window.minSingles[0]->text(), single(17, "физ"));

    // Refreshed while hidden.
    context.viewed = kBirth.addDays(385);
    window.refresh();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.minSingles[0]->text(), single(385, "физ"));
    EXPECT_EQ(window.minSingles[1]->text(), single(385, "эмо"));
    EXPECT_EQ(window.minPairs[0]->text(), pair(454, "физ+инт"));

    // Changed while hidden without a refresh: showing catches up.
    context.viewed = kBirth.addDays(4249);
    window.show();
    EXPECT_EQ(window.minSingles[2]->text(), single(4249, "инт"));
    EXPECT_EQ(window.minTripleLabel->text(), QStringLiteral("Ближайщая дата тройного минимума  - ") + dayText(25501));
    window.onHide();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SpecialDaysWindowTest, TimeLinePageGreetsTheFirstOpeningThenTheUsersPageStays)
{
    QWidget mainWindow;
    mainWindow.show();
    // The window is a child of mainWindow, which deletes it; its window handle must still have no
    // transient parent.
    auto* window = new SpecialDaysWindow(context, &mainWindow);
    window->show();
    // The first showing opens on the time-line page; after the minimum page is picked and the
    // window hidden, showing again keeps that page.
    EXPECT_EQ(window->pages->currentWidget(), window->timeLinePage);
    EXPECT_EQ(window->windowHandle()->transientParent(), nullptr);
    window->pages->setCurrentWidget(window->minimumPage);
    window->hideButton->click();
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_EQ(window->pages->currentWidget(), window->minimumPage);
}

TEST_F(SpecialDaysWindowTest, BadBirthDateKeepsTheListsAndAppliesThePageColours)
{
    SpecialDaysWindow window(context);
    window.refresh();
    const QString before = window.minSingles[0]->text();
    // Taken before the failing refresh, to show that a refresh that throws leaves lists and marks
    // as they were.
    const int barBefore = window.maxMarks[3]->x();

    context.profileList[0].BirthDate = QStringLiteral("99.99.9999");
    context.settingsRecord.BackgroundColor = makeColor(9, 9, 9);
    context.viewed = kBirth.addDays(100);
    // The refresh throws on the unreadable birth date, yet the time-line background already wears
    // the new colour.
    EXPECT_THROW(window.refresh(), DateConversionError);
    EXPECT_EQ(window.minSingles[0]->text(), before);
    EXPECT_EQ(window.maxMarks[3]->x(), barBefore);
    EXPECT_EQ(window.timeLineBackground->fill(), toQColor(makeColor(9, 9, 9)));

    // Showing reports the error through the application and still shows.
    window.show();
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(reportedErrors().size(), 1u);
    // The reported message names the bad date as entered.
    EXPECT_TRUE(reportedErrors()[0].contains(QStringLiteral("99.99.9999")));
}

// What the style leaves for a page title inside its tab; less than the
// title's width means the bar elides it.
int tabTitleRoom(const QTabBar& bar, int index)
{
    // The option is filled as the tab bar would fill it to draw that tab, so the style returns the
    // text rectangle it would really use.
    QStyleOptionTab option;
    option.initFrom(&bar);
    option.shape = bar.shape();
    option.rect = bar.tabRect(index);
    option.text = bar.tabText(index);
    return bar.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &bar).width();
}

TEST_F(SpecialDaysWindowTest, AllFourPageTitlesShowInFullWithinTheWindow)
{
    SpecialDaysWindow window(context);
    window.show();
    const QTabBar& bar = *window.pages->tabBar();
    ASSERT_EQ(bar.count(), 4);
    // The window is 608 pixels wide, and the tab bar must end inside the tab widget.
    EXPECT_EQ(window.width(), 608);
    EXPECT_LE(bar.geometry().right(), window.pages->width() - 1);
    const QFontMetrics metrics(bar.font());
    for (int i = 0; i < bar.count(); ++i) {
        SCOPED_TRACE(bar.tabText(i).toStdString());
        EXPECT_TRUE(bar.rect().contains(bar.tabRect(i)));
        // Each title must fit both its tab and the style's text room, and no scroll arrow may
        // show, so none of the four titles is elided or scrolled away.
        EXPECT_GE(tabTitleRoom(bar, i), metrics.horizontalAdvance(bar.tabText(i)));
    }
    for (const QToolButton* scrollArrow : bar.findChildren<QToolButton*>())
        EXPECT_FALSE(scrollArrow->isVisible());
}

// Every text of every page stays clear of the others and inside its page:
// list columns, the critical days (bold ones included) and the time-line
// marks, which the layout sets only 65 pixels apart at the closest. The
// time line may push a first mark past the left edge; that one is cut off.
void expectTextsApart(const SpecialDaysWindow& window, const std::string& where)
{
    // Each page is checked on its own; labels with empty text are skipped, since they draw
    // nothing.
    for (QWidget* page : {window.minimumPage, window.maximumPage, window.timeLinePage, window.criticalPage}) {
        std::vector<const QLabel*> texts;
        for (const QLabel* label : page->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts.push_back(label);
        // Time-line dates side by side keep a visible gap between them.
        const int gap = page == window.timeLinePage ? 3 : 0;
        std::vector<const QFrame*> rules;
        // Only direct children whose object name ends in ColumnRule count as rules, and no text
        // may cross one.
        for (const QFrame* frame : page->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
            if (frame->objectName().endsWith(QLatin1String("ColumnRule")))
                rules.push_back(frame);
        for (std::size_t a = 0; a < texts.size(); ++a) {
            const QRect box = texts[a]->geometry();
            for (const QFrame* rule : rules)
                EXPECT_FALSE(box.intersects(rule->geometry()))
                    << where << ": " << texts[a]->objectName().toStdString() << " «" << texts[a]->text().toStdString()
                    << "» crosses the column rule";
            // Only a time-line label may have a negative left edge; right and bottom edges must
            // stay inside on every page.
            const bool mayLeaveOnTheLeft = page == window.timeLinePage && box.left() < 0;
            EXPECT_TRUE(box.right() < page->width() && box.bottom() < page->height()
                        && (box.left() >= 0 || mayLeaveOnTheLeft))
                << where << ": " << texts[a]->objectName().toStdString() << " leaves its page";
            for (std::size_t b = a + 1; b < texts.size(); ++b)
                EXPECT_FALSE(box.adjusted(-gap, 0, gap, 0).intersects(texts[b]->geometry()))
                    << where << ": " << texts[a]->objectName().toStdString() << " «"
                    << texts[a]->text().toStdString() << "» overlaps " << texts[b]->objectName().toStdString()
                    << " «" << texts[b]->text().toStdString() << "»";
        }
    }
}

// In either language: English dates with month names are wider.
TEST_F(SpecialDaysWindowTest, NoTextOverlapsAnotherOnAnyPage)
{
    for (const Language language : {Language::Russian, Language::English}) {
        const LanguageScope scope(language);
        const std::string named = language == Language::Russian ? "Russian, day " : "English, day ";
        SpecialDaysWindow window(context);
        window.show();
        for (const Algorithm algorithm : {Algorithm::Ordinary, Algorithm::Refined}) {
            // Two years of viewed days from two birth dates: crowded and spread
            // time lines, triple days and two-rhythm critical days among them.
            for (const int start : {0, 13000}) {
                // Every third day over two years from each start: 244 refreshes per start,
                // algorithm and language.
                for (int day = start; day < start + 730; day += 3) {
                    context.viewDay(kBirth, day, algorithm);
                    window.refresh();
                    expectTextsApart(window, named + std::to_string(day));
                    // The test stops at the first failing day instead of repeating failures over
                    // up to 1952 refreshes.
                    if (HasFailure())
                        return;
                }
            }
        }
    }
}

} // namespace
} // namespace velmora::test
