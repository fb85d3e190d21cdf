/*
 * Checks the pixel layout of the time line and the text of its marks. layoutTimeLine takes five
 * maxima and five minima and returns the left edge of each bar and each label per row. The
 * expected pixel values are fixed per case. One case takes its days from a real special-days
 * search. The mark tests check the date line and abbreviation in Russian and, inside a language
 * scope, in English.
 */
#include "analysis/SpecialDays.h"
#include "analysis/TimeLine.h"
#include "core/ProgramLanguage.h"

#include "support/LanguageScope.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmora;

namespace {

// Day numbers far from zero: only their distances place the marks.
constexpr std::int32_t kAxisStart = 16000;

// Builds five physical entries at the given distances from kAxisStart.
std::array<SingleDayEntry, 5> entries(const std::array<int, 5>& offsets)
{
    std::array<SingleDayEntry, 5> result;
    for (int k = 0; k < 5; ++k)
        result[k] = {kAxisStart + offsets[k], Rhythm::Physical};
    return result;
}

// Day offsets for both rows and the expected left pixel of each bar and label, in entry order.
struct LayoutCase {
    const char* name;
    std::array<int, 5> maxDays, minDays;
    std::array<int, 5> maxBars, maxLabels, minBars, minLabels;
};

TEST(TimeLine, Layout)
{
    const LayoutCase cases[] = {
        // The special days from the birth day: maxima 6, 7, 8, 29, 35; minima
        // 17, 21, 25, 40, 49 (offsets from day 6).
        {"from the birth day", {0, 1, 2, 23, 29}, {11, 15, 19, 34, 43},
         {70, 87, 104, 318, 383}, {17, 85, 153, 293, 358},
         {188, 232, 275, 437, 535}, {135, 203, 271, 412, 510}},
        // A crowded right end pins the last two labels.
        {"crowded right end", {0, 1, 2, 59, 60}, {9, 19, 29, 39, 61},
         {70, 87, 104, 519, 536}, {17, 85, 153, 457, 525},
         {138, 214, 291, 367, 535}, {113, 189, 266, 342, 510}},
        // 7 * (465 / 7) falls just below 465 in extended precision.
        {"span of seven days", {0, 1, 2, 3, 7}, {1, 2, 4, 5, 6},
         {70, 136, 202, 269, 534}, {45, 111, 177, 244, 509},
         {136, 202, 335, 402, 468}, {111, 177, 310, 377, 443}},
        // Two rhythms on one day: the second bar 17 pixels right of the first.
        {"same day twice", {0, 0, 10, 20, 30}, {5, 15, 15, 25, 40},
         {70, 87, 186, 302, 418}, {17, 85, 153, 277, 393},
         {128, 244, 261, 360, 535}, {103, 191, 259, 327, 510}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rows are laid out in one call, so both are checked together.
        const TimeLineLayout layout = layoutTimeLine(entries(c.maxDays), entries(c.minDays));
        EXPECT_EQ(layout.maxima.barLeft, c.maxBars);
        EXPECT_EQ(layout.maxima.labelLeft, c.maxLabels);
        EXPECT_EQ(layout.minima.barLeft, c.minBars);
        EXPECT_EQ(layout.minima.labelLeft, c.minLabels);
    }
}

TEST(TimeLine, LayoutOfARealSearch)
{
    // Starting on the birth day gives the days of the "from the birth day" case, so the same
    // pixels are expected.
    const SpecialDaysResult r = specialDaysSearch(QStringLiteral("01.02.1980"), QDate(1980, 2, 1), Algorithm::Ordinary);
    std::array<SingleDayEntry, 5> maxima, minima;
    for (int k = 0; k < 5; ++k) {
        maxima[k] = r.maximum.singleEntries[k];
        minima[k] = r.minimum.singleEntries[k];
    }
    const TimeLineLayout layout = layoutTimeLine(maxima, minima);
    EXPECT_EQ(layout.maxima.barLeft, (std::array<int, 5>{70, 87, 104, 318, 383}));
    EXPECT_EQ(layout.minima.labelLeft, (std::array<int, 5>{135, 203, 271, 412, 510}));
}

TEST(TimeLine, MarkText)
{
    // A mark is the date, then "\n\r", five spaces and the rhythm abbreviation.
    EXPECT_EQ(timeLineMarkText(QDate(1980, 2, 7), Rhythm::Physical), QStringLiteral("07.02.1980\n\r     физ"));
    EXPECT_EQ(timeLineMarkText(QDate(1980, 2, 8), Rhythm::Emotional), QStringLiteral("08.02.1980\n\r     эмо"));
    EXPECT_EQ(timeLineMarkText(QDate(1980, 2, 9), Rhythm::Intellectual), QStringLiteral("09.02.1980\n\r     инт"));
}

TEST(TimeLine, MarkTextInEnglish)
{
    // English applies only while this scope lives, with day-month-name dates and English
    // abbreviations.
    const test::LanguageScope english(Language::English);
    EXPECT_EQ(timeLineMarkText(QDate(1980, 2, 7), Rhythm::Physical), QStringLiteral("7 Feb 1980\n\r     Phys"));
    EXPECT_EQ(timeLineMarkText(QDate(1980, 12, 28), Rhythm::Intellectual), QStringLiteral("28 Dec 1980\n\r     Intel"));
}

} // namespace
