/*
 * Checks the compatibility of two births, given as the number of days between them, against fixed
 * tables. The tables cover the three rhythm percentages and their texts, the overall score, the
 * difference sentence and its point size. The sentence is checked in Russian and then in English.
 * It also checks the day difference of two birth dates, the differences refused as range errors,
 * the plotted curve points of the rhythms, and the colour chosen for the second person.
 */
#include "analysis/Compatibility.h"
#include "support/LanguageScope.h"
#include "core/Errors.h"
#include "core/ProgramLanguage.h"

#include <gtest/gtest.h>

#include <limits>

using namespace velmora;

namespace {

// The expected results for one day difference under one algorithm. overall and difference are
// UTF-8 texts compared after QString::fromUtf8.
struct CompatibilityCase {
    std::int64_t days;
    Algorithm algorithm;
    int physical, emotional, intellectual;
    const char* overall;
    const char* difference;
    int pointSize;
};

TEST(Compatibility, Scores)
{
    // Day 21252 is 23 * 28 * 33, a whole number of each ordinary period, so like day 0 it scores
    // 100% everywhere. The point size of the difference text drops from 12 to 10 once the count
    // has five digits (9999 against 10000).
    const CompatibilityCase cases[] = {
        {0, Algorithm::Ordinary, 100, 100, 100, "100%", "Разница в 0 дней", 12},
        {14, Algorithm::Ordinary, 22, 0, 15, "12,3%", "Разница в 14 дней", 12},
        {23, Algorithm::Ordinary, 100, 64, 39, "67,9%", "Разница в 23 дня", 12},
        // The refined half periods score the same pair differently.
        {23, Algorithm::Refined, 94, 62, 39, "64,9%", "Разница в 23 дня", 12},
        {9999, Algorithm::Ordinary, 48, 79, 100, "75,5%", "Разница в 9999 дней", 12},
        {10000, Algorithm::Ordinary, 57, 71, 94, "74%", "Разница в 10000 дней", 10},
        {21252, Algorithm::Ordinary, 100, 100, 100, "100%", "Разница в 21252 дня", 10},
    };
    // SCOPED_TRACE tags each failure with the day count of its case, since every case shares these
    // lines.
    for (const CompatibilityCase& c : cases) {
        SCOPED_TRACE(c.days);
        const CompatibilityResult r = computeCompatibility(c.days, c.algorithm);
        EXPECT_EQ(r.days, c.days);
        EXPECT_EQ(r.physicalPercent, c.physical);
        EXPECT_EQ(r.emotionalPercent, c.emotional);
        EXPECT_EQ(r.intellectualPercent, c.intellectual);
        EXPECT_EQ(r.physicalText, QString::number(c.physical) + QLatin1Char('%'));
        EXPECT_EQ(r.emotionalText, QString::number(c.emotional) + QLatin1Char('%'));
        EXPECT_EQ(r.intellectualText, QString::number(c.intellectual) + QLatin1Char('%'));
        // Under Russian the overall score uses a decimal comma. A whole score has no decimals, as
        // "74%" and "100%" show.
        EXPECT_EQ(r.overallText, QString::fromUtf8(c.overall));
        EXPECT_EQ(r.differenceText, QString::fromUtf8(c.difference));
        EXPECT_EQ(r.differencePointSize, c.pointSize);
    }
    // The numeric overall is checked as well as its text: 12.3 for 14 days, the value behind
    // "12,3%".
    EXPECT_DOUBLE_EQ(computeCompatibility(14, Algorithm::Ordinary).overall, 12.3);
}

// The Russian noun follows the last digits: 1, 21 and 1001 take "день"; 2, 4, 22 and 3652424 take
// "дня"; 0, 5, 11, 12 and 111 take "дней". English groups thousands with commas. The last case
// does not fit in 32 bits.
TEST(Compatibility, DifferenceCountsTheDaysInEitherLanguage)
{
    const struct {
        std::int64_t days;
        const char* russian;
        const char* english;
    } cases[] = {
        {0, "Разница в 0 дней", "0 days apart"},
        {1, "Разница в 1 день", "1 day apart"},
        {2, "Разница в 2 дня", "2 days apart"},
        {4, "Разница в 4 дня", "4 days apart"},
        {5, "Разница в 5 дней", "5 days apart"},
        {11, "Разница в 11 дней", "11 days apart"},
        {12, "Разница в 12 дней", "12 days apart"},
        {21, "Разница в 21 день", "21 days apart"},
        {22, "Разница в 22 дня", "22 days apart"},
        {111, "Разница в 111 дней", "111 days apart"},
        {1001, "Разница в 1001 день", "1,001 days apart"},
        {3652424, "Разница в 3652424 дня", "3,652,424 days apart"},
        {5000000001, "Разница в 5000000001 день", "5,000,000,001 days apart"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(differenceText(c.days), QString::fromUtf8(c.russian));
    }
    // English holds from here to the end of the test; leaving the scope puts Russian back for the
    // tests that follow.
    const test::LanguageScope english(Language::English);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(differenceText(c.days), QString::fromUtf8(c.english));
    }
    // The score's decimal sign is the language's too.
    EXPECT_EQ(computeCompatibility(14, Algorithm::Ordinary).overallText, QStringLiteral("12.3%"));
    EXPECT_EQ(computeCompatibility(23, Algorithm::Ordinary).differenceText, QStringLiteral("23 days apart"));
}

TEST(Compatibility, DifferenceOfBirthDates)
{
    EXPECT_EQ(birthDifference(QStringLiteral("01.02.1980"), QStringLiteral("15.02.1980")), 14);
    // The difference does not depend on which date comes first.
    EXPECT_EQ(birthDifference(QStringLiteral("15.02.1980"), QStringLiteral("01.02.1980")), 14);
    // 365 days, because the span from 01.03.1980 to 01.03.1981 holds no 29 February.
    EXPECT_EQ(birthDifference(QStringLiteral("01.03.1980"), QStringLiteral("01.03.1981")), 365);
    EXPECT_THROW(birthDifference(QStringLiteral("01.02.1980"), QStringLiteral("30.02.1980")), DateConversionError);
}

TEST(Compatibility, ImpossibleDifferencesAreErrors)
{
    // A negative difference and one of about 9.2e15 days are both refused with RangeError.
    EXPECT_THROW(computeCompatibility(-1, Algorithm::Ordinary), RangeError);
    EXPECT_THROW(computeCompatibility(std::numeric_limits<std::int64_t>::max() / 1000, Algorithm::Ordinary),
                 RangeError);
}

TEST(Compatibility, CurvePoints)
{
    // Expected values from an independent model of the 80-bit arithmetic. The
    // fifteenth physical point lies on day 115, five whole periods, where the
    // sine is a hair above zero and 75 - 70v truncates to 74.
    const std::vector<QPoint> physical = {
        {12, 30}, {20, 47}, {28, 65}, {36, 84}, {44, 102}, {52, 119}, {59, 132}, {67, 140},
        {75, 144}, {83, 143}, {91, 137}, {99, 126}, {106, 111}, {114, 93}, {122, 74}, {130, 56},
        {138, 38}, {146, 23}, {153, 12}, {161, 6}, {169, 5}, {177, 9}, {185, 17}, {193, 30}};
    EXPECT_EQ(rhythmCurvePoints(Rhythm::Physical, 100, Algorithm::Ordinary), physical);

    // From the day before birth: day 0 is exactly 75, the peak on day 7 is
    // y 5 and the trough on day 21 is y 145.
    const std::vector<QPoint> emotional = {
        {11, 75}, {17, 59}, {24, 44}, {30, 31}, {37, 20}, {43, 11}, {50, 6}, {56, 5}, {63, 6}, {69, 11},
        {76, 20}, {82, 31}, {89, 44}, {95, 59}, {102, 75}, {108, 90}, {115, 105}, {121, 118}, {128, 129},
        {134, 138}, {141, 143}, {147, 145}, {154, 143}, {160, 138}, {167, 129}, {173, 118}, {180, 105},
        {186, 90}, {193, 74}};
    EXPECT_EQ(rhythmCurvePoints(Rhythm::Emotional, -1, Algorithm::Ordinary), emotional);

    const std::vector<QPoint> intellectual = rhythmCurvePoints(Rhythm::Intellectual, 0, Algorithm::Refined);
    // Under the refined algorithm the intellectual curve has 34 points, running from x 10 to x
    // 193. The physical list above has the 24 points that curvePointCount gives.
    ASSERT_EQ(intellectual.size(), 34u);
    EXPECT_EQ(intellectual.front().x(), 10);
    EXPECT_EQ(intellectual.back().x(), 193);
    EXPECT_EQ(curvePointCount(Rhythm::Physical), 24);
    EXPECT_THROW(curvePointCount(Rhythm::Creative), RangeError);
    // A start this close to the top of the 32-bit day range is refused rather than plotted.
    EXPECT_THROW(rhythmCurvePoints(Rhythm::Physical, std::numeric_limits<std::int32_t>::max() - 5,
                                   Algorithm::Ordinary),
                 RangeError);
}

// With a white first colour the second comes back as given; with a black first colour the result
// is black.
TEST(Compatibility, SecondPersonColour)
{
    EXPECT_EQ(secondPersonColor(0x00998877, 0x0000CC33), 0x00008833u);
    EXPECT_EQ(secondPersonColor(0x00FFFFFF, 0x003C14DC), 0x003C14DCu);
    EXPECT_EQ(secondPersonColor(0x00000000, 0x0000D7FF), 0x00000000u);
}

} // namespace
