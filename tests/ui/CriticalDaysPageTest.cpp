/*
 * Tests the critical-days tab of SpecialDaysWindow. The tab lists the next thirty days on which a
 * rhythm crosses 50 %, each with the short names of its rhythms. After refresh, each label is
 * checked against nextCriticalDays formatted by criticalDayText, and a day shared by more than one
 * rhythm is set in bold. The labels fill three columns of ten. The list follows the viewed day and
 * the algorithm from the context, and a refresh that hits a bad birth date throws and leaves the
 * old texts in place.
 */
#include "FakeContext.h"
#include "UiEnvironment.h"

#include "analysis/CriticalDays.h"
#include "core/DateText.h"
#include "core/Errors.h"
#include "ui/SpecialDaysWindow.h"

#include <QLabel>
#include <algorithm>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

const QDate kBirth(1990, 6, 15);

QString line(int dayNumber, const char* rhythms)
{
    // Builds an expected label: the date dayNumber days after birth, then " -  " with one space
    // before the hyphen and two after, then the rhythm names.
    return formatDateText(kBirth.addDays(dayNumber)) + QStringLiteral(" -  ") + QString::fromUtf8(rhythms);
}

class CriticalDaysPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reportedErrors().clear();
        // Each test begins by viewing the birth day with ordinary rhythms, so the list starts at
        // day 0.
        context.viewDay(kBirth, 0, Algorithm::Ordinary);
    }

    FakeContext context;
};

TEST_F(CriticalDaysPageTest, FourthPageAfterTheOthersWhileTheTimeLineStillGreets)
{
    // The critical page sits after the time line page, while the time line stays the tab shown
    // first.
    SpecialDaysWindow window(context);
    ASSERT_EQ(window.pages->count(), 4);
    EXPECT_EQ(window.pages->widget(2), window.timeLinePage);
    EXPECT_EQ(window.pages->widget(3), window.criticalPage);
    EXPECT_EQ(window.pages->tabText(3), QStringLiteral("Критические дни"));
    EXPECT_EQ(window.pages->currentWidget(), window.timeLinePage);
}

TEST_F(CriticalDaysPageTest, ListsTheNextThirtyCriticalDaysDownThreeColumnsWithSharedDaysInBold)
{
    SpecialDaysWindow window(context);
    window.refresh();

    // The birth day: all three levels are exactly 50 %. The physical level
    // passes 50 % between days 11 and 12 and is exactly 50 % on day 23.
    EXPECT_EQ(window.criticalDays[0]->text(), line(0, "физ+эмо+инт"));
    EXPECT_TRUE(window.criticalDays[0]->font().bold());
    EXPECT_EQ(window.criticalDays[1]->text(), line(11, "физ"));
    EXPECT_FALSE(window.criticalDays[1]->font().bold());

    // Every label is checked against the list computed here directly, so the page and
    // nextCriticalDays must agree on both the days and their order.
    const std::vector<CriticalDay> days = nextCriticalDays(0, 30, Algorithm::Ordinary);
    for (int n = 0; n < 30; ++n) {
        EXPECT_EQ(window.criticalDays[n]->text(), criticalDayText(kBirth, days[n])) << n;
        EXPECT_EQ(window.criticalDays[n]->font().bold(), days[n].rhythmCount() > 1) << n;
    }
    // This guards the bold check: a later shared day must exist, so bold is tested beyond the
    // birth day.
    EXPECT_TRUE(std::any_of(days.begin() + 1, days.end(), [](const CriticalDay& d) { return d.rhythmCount() > 1; }))
        << "the first month should hold a shared day besides the birth day";
    // Rows are 24 px apart, (224 − 8) / 9, so the tenth label ends the first column. Columns start
    // 195 px apart, at x 8, 203 and 398.
    EXPECT_EQ(window.criticalDays[0]->pos(), QPoint(8, 8));
    EXPECT_EQ(window.criticalDays[9]->pos(), QPoint(8, 224));
    EXPECT_EQ(window.criticalDays[10]->pos(), QPoint(203, 8));
    EXPECT_EQ(window.criticalDays[20]->pos(), QPoint(398, 8));
}

TEST_F(CriticalDaysPageTest, FollowsTheViewedDayAndAlgorithmAndKeepsItsListsOnABadBirthDate)
{
    SpecialDaysWindow window(context);
    window.refresh();
    // Moving the viewed day to day 12 moves the list so it starts from there on the next refresh.
    context.viewed = kBirth.addDays(12);
    window.refresh();
    const std::vector<CriticalDay> ordinary = nextCriticalDays(12, 30, Algorithm::Ordinary);
    EXPECT_EQ(window.criticalDays[0]->text(), criticalDayText(kBirth, ordinary[0]));

    context.setAlgorithm(Algorithm::Refined);
    window.refresh();
    const std::vector<CriticalDay> refined = nextCriticalDays(12, 30, Algorithm::Refined);
    EXPECT_EQ(window.criticalDays[29]->text(), criticalDayText(kBirth, refined[29]));
    // The two algorithms must give different lists, so the check on the refined list would catch a
    // page that ignored the algorithm.
    EXPECT_NE(refined, ordinary);

    const QString before = window.criticalDays[5]->text();
    // This birth date cannot be converted. The refresh throws, and it must leave the labels as
    // they were, even though the viewed day moved too.
    context.profileList[0].BirthDate = QStringLiteral("99.99.9999");
    context.viewed = kBirth.addDays(300);
    EXPECT_THROW(window.refresh(), DateConversionError);
    EXPECT_EQ(window.criticalDays[5]->text(), before);
}

TEST_F(CriticalDaysPageTest, AnOrdinaryDayAtExactly50PercentIsListedItself)
{
    // Born 01.02.1980: on 18.12.2026 the emotional level is exactly 50 %
    // (day 17122 = 14 * 1223), on 31.12.2026 the physical one (23 * 745)
    // and on 01.01.2027 the emotional one again.
    const QDate birth(1980, 2, 1);
    context.viewDay(birth, 0, Algorithm::Ordinary);
    // The viewed day is the day before the first exact crossing. The expected list starts on
    // 18.12, so a day with a level of exactly 50 % is listed as that day.
    context.viewed = QDate(2026, 12, 17);
    SpecialDaysWindow window(context);
    window.refresh();
    const char* expected[] = {"18.12.2026 -  эмо", "19.12.2026 -  физ", "23.12.2026 -  инт",
                              "31.12.2026 -  физ", "01.01.2027 -  эмо", "08.01.2027 -  инт"};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(window.criticalDays[n]->text().toStdString(), expected[n]) << n;
}

} // namespace
} // namespace velmora::test
