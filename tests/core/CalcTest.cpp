/*
 * Checks the biorhythm calculations against worked numbers. These cover levels and rising trends
 * per day and algorithm, the angular steps, the algorithm chosen from a stored byte, and the
 * lowest and highest sum days over a range. They also cover the shared-sines path against the
 * direct calls, day numbers from date texts, rounding, and checked integer conversions. Levels in
 * the table are compared after rounding to two decimals, while the exact-cycle and shared-sines
 * tests require equal doubles.
 */
#include "core/Calc.h"
#include "core/Errors.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace velmora;

namespace {

// Rounds to two decimals, e.g. 97.1128 becomes 9711.28, then 9711, then 97.11, so the table can
// hold printed values.
double round2(double v) { return std::round(v * 100.0) / 100.0; }

struct LevelCase {
    std::int32_t day;
    Algorithm algorithm;
    double physical, emotional, intellectual;
    bool risingP, risingE, risingI;
};

class RhythmLevelsTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(RhythmLevelsTest, LevelsAndTrendsMatchTheWorkedExamples)
{
    const LevelCase c = GetParam();
    const RhythmLevels levels = rhythmValues(c.day, c.algorithm);
    EXPECT_DOUBLE_EQ(round2(levels.physical), c.physical);
    EXPECT_DOUBLE_EQ(round2(levels.emotional), c.emotional);
    EXPECT_DOUBLE_EQ(round2(levels.intellectual), c.intellectual);
    const TrendFlags trends = rhythmTrends(c.day, c.algorithm);
    EXPECT_EQ(trends.physical, c.risingP);
    EXPECT_EQ(trends.emotional, c.risingE);
    EXPECT_EQ(trends.intellectual, c.risingI);
}

// Day 0 puts every rhythm at the midpoint 50, rising, under both algorithms; day -1 mirrors day 1
// around 50, e.g. 63.49 + 36.51, 61.13 + 38.87 and 59.46 + 40.54 each sum to 100.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RhythmLevelsTest,
    ::testing::Values(LevelCase{0, Algorithm::Ordinary, 50, 50, 50, true, true, true},
                      LevelCase{0, Algorithm::Refined, 50, 50, 50, true, true, true},
                      LevelCase{1, Algorithm::Ordinary, 63.49, 61.13, 59.46, true, true, true},
                      LevelCase{1, Algorithm::Refined, 63.11, 60.96, 59.42, true, true, true},
                      LevelCase{7, Algorithm::Ordinary, 97.11, 100, 98.59, false, false, true},
                      LevelCase{-1, Algorithm::Ordinary, 36.51, 38.87, 40.54, true, true, true}));

// Emotional values of 100 on day 7 and 0 on day 21 are a quarter and three quarters of a 28-day
// cycle and must be exact; day 23 is one whole physical cycle, back at 50 within tolerance and
// rising again.
TEST(rhythmValues, ExactQuarterAndHalfCyclesUnderOrdinary)
{
    EXPECT_EQ(rhythmValues(0, Algorithm::Ordinary).physical, 50.0);
    EXPECT_EQ(rhythmValues(7, Algorithm::Ordinary).emotional, 100.0);
    EXPECT_EQ(rhythmValues(21, Algorithm::Ordinary).emotional, 0.0);
    EXPECT_DOUBLE_EQ(rhythmValues(23, Algorithm::Ordinary).physical, 50.0);
    EXPECT_TRUE(rhythmTrends(23, Algorithm::Ordinary).physical);
}

TEST(angularStep, ConstantsAreTwoPiOverThePeriod)
{
    // 2π to long double precision; each step must match 2π divided by the rhythm's period to
    // within 1e-15.
    const long double twoPi = 6.283185307179586476925286766559L;
    for (Algorithm a : {Algorithm::Ordinary, Algorithm::Refined}) {
        for (Rhythm r : {Rhythm::Physical, Rhythm::Emotional, Rhythm::Intellectual}) {
            const long double expected = twoPi / static_cast<long double>(rhythmPeriod(r, a));
            EXPECT_NEAR(static_cast<double>(angularStep(r, a)), static_cast<double>(expected), 1e-15);
        }
    }
    // The creative rhythm has a step only under the ordinary algorithm, with a 38-day period; the
    // refined algorithm rejects it with RangeError.
    EXPECT_THROW(angularStep(Rhythm::Creative, Algorithm::Refined), RangeError);
    EXPECT_NEAR(static_cast<double>(angularStep(Rhythm::Creative, Algorithm::Ordinary)),
                static_cast<double>(twoPi / 38), 1e-15);
}

TEST(AlgorithmByte, ZeroIsOrdinaryEverythingElseRefined)
{
    EXPECT_EQ(algorithmFromByte(0), Algorithm::Ordinary);
    EXPECT_EQ(algorithmFromByte(1), Algorithm::Refined);
    EXPECT_EQ(algorithmFromByte(255), Algorithm::Refined);
}

struct ExtremesCase {
    std::int32_t start, count;
    Algorithm algorithm;
    std::int32_t low, high;
};

TEST(findSumExtremes, WorkedExamples)
{
    // A count of zero or less leaves both extremes on the start day; over 30 days from day 0, the
    // lowest sum falls on day 20 under ordinary and day 21 under refined, and the highest on day 7
    // under both.
    const ExtremesCase cases[] = {
        {0, 7, Algorithm::Ordinary, 0, 7},
        {0, 30, Algorithm::Ordinary, 20, 7},
        {0, 30, Algorithm::Refined, 21, 7},
        {5, 0, Algorithm::Ordinary, 5, 5},
        {5, -3, Algorithm::Refined, 5, 5},
    };
    for (const auto& c : cases) {
        const SumExtremes e = findSumExtremes(c.start, c.count, c.algorithm);
        EXPECT_EQ(e.lowDay, c.low) << c.start << "+" << c.count;
        EXPECT_EQ(e.highDay, c.high) << c.start << "+" << c.count;
    }
}

// Alternating the algorithm shows that no result carries over from one call to the next.
TEST(findSumExtremes, TheAlgorithmOfEachCallCounts)
{
    EXPECT_EQ(findSumExtremes(0, 30, Algorithm::Ordinary).lowDay, 20);
    EXPECT_EQ(findSumExtremes(0, 30, Algorithm::Refined).lowDay, 21);
    EXPECT_EQ(findSumExtremes(0, 30, Algorithm::Ordinary).lowDay, 20);
}

TEST(DaySines, SharedSinesGiveExactlyTheLevelsAndExtremesOfTheDirectCalls)
{
    // Sines are gathered once for days 9000 to 9250; levels built from them and extremes searched
    // over the array must equal the direct calls bit for bit, the count of 250 covering days 9000
    // to 9249.
    for (Algorithm a : {Algorithm::Ordinary, Algorithm::Refined}) {
        std::vector<DaySines> sines;
        for (std::int32_t d = 9000; d <= 9250; ++d) {
            sines.push_back(rhythmSines(d, a));
            const RhythmLevels shared = levelsFromSines(sines.back());
            const RhythmLevels direct = rhythmValues(d, a);
            ASSERT_EQ(shared.physical, direct.physical) << d;
            ASSERT_EQ(shared.emotional, direct.emotional) << d;
            ASSERT_EQ(shared.intellectual, direct.intellectual) << d;
        }
        for (std::int32_t count : {0, 1, 30, 250}) {
            const SumExtremes shared = findSumExtremes(9000, sines.data(), count);
            const SumExtremes direct = findSumExtremes(9000, count, a);
            EXPECT_EQ(shared.lowDay, direct.lowDay) << count;
            EXPECT_EQ(shared.highDay, direct.highDay) << count;
        }
    }
}

TEST(computeDayNumber, CountsWholeDaysAndRejectsBadTexts)
{
    EXPECT_EQ(computeDayNumber(QStringLiteral("24.08.1995"), QDate(1995, 8, 24)), 0);
    EXPECT_EQ(computeDayNumber(QStringLiteral("24.08.1995"), QDate(1995, 8, 31)), 7);
    EXPECT_EQ(computeDayNumber(QStringLiteral("24.08.1995"), QDate(1995, 8, 23)), -1);
    // 2000 is a leap year, so 1 January 2000 to 1 January 2001 is 366 days; a day before the birth
    // date gives a negative number, as -1 above shows.
    EXPECT_EQ(computeDayNumber(QStringLiteral("01.01.2000"), QDate(2001, 1, 1)), 366);
    // Only a real date written as two-digit day, two-digit month and four-digit year with dots
    // passes; each listed text throws DateConversionError.
    for (const char* bad : {"", "24.8.1995", "31.02.2000", "aa.bb.cccc", "24/08/1995", "24.08.19955"})
        EXPECT_THROW(computeDayNumber(QString::fromUtf8(bad), QDate(2000, 1, 1)), DateConversionError) << bad;
}

TEST(Rounding, HalvesGoToTheEvenNeighbourTruncationTowardZero)
{
    const std::pair<long double, std::int64_t> rounds[] = {{2.5L, 2}, {3.5L, 4}, {153.5L, 154}, {-2.5L, -2}, {0.49L, 0}};
    for (auto [v, expected] : rounds)
        EXPECT_EQ(roundToInt64(v), expected) << static_cast<double>(v);
    EXPECT_EQ(truncToInt64(2.9L), 2);
    EXPECT_EQ(truncToInt64(-2.9L), -2);
    // A value beyond the int64 range throws RangeError instead of wrapping.
    EXPECT_THROW(truncToInt64(1e30L), RangeError);
}

TEST(CheckedConversions, OverflowIsAnErrorNotAWrap)
{
    // INT32_MIN itself fits and one past INT32_MAX throws; the 16-bit check rejects 65536 above
    // its range and -1 below it.
    EXPECT_EQ(checkedInt32(-2147483648LL), INT32_MIN);
    EXPECT_THROW(checkedInt32(2147483648LL), RangeError);
    EXPECT_EQ(checkedUInt16(65535), 65535);
    EXPECT_THROW(checkedUInt16(65536), RangeError);
    EXPECT_THROW(checkedUInt16(-1), RangeError);
}

TEST(intText, PlainDecimal)
{
    EXPECT_EQ(intText(-1), QStringLiteral("-1"));
    EXPECT_EQ(intText(12345), QStringLiteral("12345"));
}

} // namespace
