#include "analysis/CriticalDays.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace velmora;

namespace {

constexpr Rhythm kRhythms[3] = {Rhythm::Physical, Rhythm::Emotional, Rhythm::Intellectual};
constexpr int kListed = 30;
constexpr std::int64_t kFirstDay = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kLastDay = std::numeric_limits<std::int32_t>::max();

// Half a period in units of 1/unitsPerDay day, written out here on their
// own so that a wrong constant in the program cannot agree with itself.
struct HalfPeriodUnits {
    std::int64_t unitsPerDay;
    std::int64_t ordinary;
    std::int64_t refined;
};
constexpr HalfPeriodUnits kHalfPeriodUnits[3] = {
    {10000, 115000, 118442},     // 23 / 2, 23.6884 / 2
    {100000, 1400000, 1421305},  // 28 / 2, 28.4261 / 2
    {10000, 165000, 165819},     // 33 / 2, 33.1638 / 2
};

QString describe(const std::vector<CriticalDay>& days)
{
    QStringList parts;
    for (const CriticalDay& d : days)
        parts << QStringLiteral("%1:%2%3%4").arg(d.day).arg(d.physical ? "P" : "").arg(d.emotional ? "E" : "")
                     .arg(d.intellectual ? "I" : "");
    return parts.join(QLatin1Char(' '));
}

// Day d holds a multiple of H when the remainder of its start, s*d mod H,
// is zero or the next multiple comes less than a day (s units) later.
bool holdsHalfPeriodMoment(int rhythm, std::int64_t day, Algorithm algorithm)
{
    const HalfPeriodUnits& h = kHalfPeriodUnits[rhythm];
    const std::int64_t half = algorithm == Algorithm::Ordinary ? h.ordinary : h.refined;
    std::int64_t rest = (day * h.unitsPerDay) % half;
    if (rest < 0)
        rest += half;
    return rest == 0 || half - rest < h.unitsPerDay;
}

// The plain scan: every day of a stretch tested on its own, and the next
// critical days of any start read off the list.
class ScannedStretch {
public:
    ScannedStretch(std::int64_t first, std::int64_t last, Algorithm algorithm)
    {
        for (std::int64_t d = first; d <= last; ++d) {
            const CriticalDay day{static_cast<std::int32_t>(d), holdsHalfPeriodMoment(0, d, algorithm),
                                  holdsHalfPeriodMoment(1, d, algorithm), holdsHalfPeriodMoment(2, d, algorithm)};
            if (day.rhythmCount() > 0)
                critical_.push_back(day);
        }
    }

    // Up to `count` critical days from `start` within the stretch.
    std::vector<CriticalDay> from(std::int64_t start, int count) const
    {
        auto it = std::lower_bound(critical_.begin(), critical_.end(), start,
                                   [](const CriticalDay& day, std::int64_t at) { return day.day < at; });
        std::vector<CriticalDay> days;
        for (; it != critical_.end() && static_cast<int>(days.size()) < count; ++it)
            days.push_back(*it);
        return days;
    }

private:
    std::vector<CriticalDay> critical_;
};

struct Stretch {
    const char* name;
    std::int64_t firstStart;
    std::int64_t lastStart;
};

// Every start day of each stretch: around the birth day, a whole adult
// life (ages 20 to 80), and both ends of the 32-bit day range. Thirty
// critical days span well under 200 days.
const Stretch kStretches[] = {
    {"around birth", -1500, 1500},
    {"ages 20 to 80", 7305, 29220},
    {"far after", kLastDay - 3000, kLastDay - 200},
    {"far before", kFirstDay, kFirstDay + 3000},
};

class CriticalDaysScan : public ::testing::TestWithParam<Algorithm> {};

TEST_P(CriticalDaysScan, ClosedFormMatchesAScanFromEveryStartDay)
{
    const Algorithm algorithm = GetParam();
    for (const Stretch& stretch : kStretches) {
        SCOPED_TRACE(stretch.name);
        const ScannedStretch scan(stretch.firstStart, stretch.lastStart + 200, algorithm);
        for (std::int64_t start = stretch.firstStart; start <= stretch.lastStart; ++start) {
            const std::vector<CriticalDay> found = nextCriticalDays(static_cast<std::int32_t>(start), kListed, algorithm);
            const std::vector<CriticalDay> expected = scan.from(start, kListed);
            ASSERT_EQ(expected.size(), std::size_t(kListed)) << "stretch too short from " << start;
            if (found != expected) {
                ADD_FAILURE() << "start " << start << "\n found    " << describe(found).toStdString()
                              << "\n expected " << describe(expected).toStdString();
                return;
            }
        }
    }
}

TEST_P(CriticalDaysScan, EveryDayToTheLastOneIsListedAndOnlyMissingDaysAreRefused)
{
    // Near the end of the range the last starts have fewer than thirty
    // days left: each one that exists is found, one more is a range error.
    const Algorithm algorithm = GetParam();
    const ScannedStretch scan(kLastDay - 400, kLastDay, algorithm);
    for (std::int64_t start = kLastDay - 400; start <= kLastDay; ++start) {
        const auto first = static_cast<std::int32_t>(start);
        const std::vector<CriticalDay> left = scan.from(start, kListed);
        const int count = static_cast<int>(left.size());
        std::vector<CriticalDay> found;
        ASSERT_NO_THROW(found = nextCriticalDays(first, count, algorithm)) << "start " << start;
        ASSERT_EQ(describe(found), describe(left)) << "start " << start;
        if (count < kListed) {
            ASSERT_THROW(nextCriticalDays(first, count + 1, algorithm), RangeError) << "start " << start;
        }
    }
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(isCriticalDay(kRhythms[r], static_cast<std::int32_t>(kLastDay), algorithm),
                  holdsHalfPeriodMoment(r, kLastDay, algorithm));
}

TEST_P(CriticalDaysScan, IsCriticalDayIsTheSameRule)
{
    const Algorithm algorithm = GetParam();
    for (std::int64_t from : {std::int64_t(-800), kFirstDay, kLastDay - 800}) {
        for (std::int64_t d = from; d <= from + 800; ++d) {
            for (int r = 0; r < 3; ++r)
                ASSERT_EQ(isCriticalDay(kRhythms[r], static_cast<std::int32_t>(d), algorithm),
                          holdsHalfPeriodMoment(r, d, algorithm))
                    << "rhythm " << r << " day " << d;
        }
    }
}

TEST_P(CriticalDaysScan, TheLevelsPass50PercentOnTheCriticalDays)
{
    // The rule against the calculator's own levels over a long life: a
    // level that changes side of 50 % before the next day marks a critical
    // day; a level within a hair of 50 % is a moment on the day itself.
    const Algorithm algorithm = GetParam();
    for (int r = 0; r < 3; ++r) {
        for (std::int32_t d = -100; d <= 36500; ++d) {
            const double today = rhythmLevel(kRhythms[r], d, algorithm) - 50.0;
            const double next = rhythmLevel(kRhythms[r], d + 1, algorithm) - 50.0;
            const double hair = 1e-9;
            bool expected = false;
            if (std::fabs(today) < hair)
                expected = true;
            else if (std::fabs(next) < hair)
                expected = false;
            else
                expected = (today < 0) != (next < 0);
            ASSERT_EQ(isCriticalDay(kRhythms[r], d, algorithm), expected) << "rhythm " << r << " day " << d;
        }
    }
}

TEST_P(CriticalDaysScan, ClosedFormMatchesAScanAtRandomStartDays)
{
    const Algorithm algorithm = GetParam();
    std::mt19937 random(20240305);
    std::uniform_int_distribution<std::int32_t> anyDay(std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max() - 200);
    for (int n = 0; n < 300; ++n) {
        const std::int32_t start = anyDay(random);
        const ScannedStretch scan(start, std::int64_t(start) + 200, algorithm);
        const std::vector<CriticalDay> found = nextCriticalDays(start, kListed, algorithm);
        ASSERT_EQ(describe(found), describe(scan.from(start, kListed))) << "start " << start;
    }
}

INSTANTIATE_TEST_SUITE_P(BothAlgorithms, CriticalDaysScan,
                         ::testing::Values(Algorithm::Ordinary, Algorithm::Refined),
                         [](const auto& info) {
                             return info.param == Algorithm::Ordinary ? "Ordinary" : "Refined";
                         });

TEST(CriticalDays, AnExactOrdinaryZeroIsItsOwnDay)
{
    // Under the ordinary algorithm the levels are 50 % on whole days: the
    // birth day for all three, and e.g. day 17122 (emotional, 14 * 1223)
    // and day 17135 (physical, 23 * 745), with 17136 the next emotional one.
    const std::vector<CriticalDay> birth = nextCriticalDays(0, 1, Algorithm::Ordinary);
    EXPECT_EQ(birth, (std::vector<CriticalDay>{{0, true, true, true}}));
    const std::vector<CriticalDay> later = nextCriticalDays(17121, 4, Algorithm::Ordinary);
    EXPECT_EQ(describe(later), QStringLiteral("17122:E 17123:P 17127:I 17135:P"));
    EXPECT_EQ(describe(nextCriticalDays(17136, 1, Algorithm::Ordinary)), QStringLiteral("17136:E"));
    // Refined: 5000 half periods of the physical rhythm are 59221 days.
    EXPECT_TRUE(isCriticalDay(Rhythm::Physical, 59221, Algorithm::Refined));
    EXPECT_FALSE(isCriticalDay(Rhythm::Physical, 59220, Algorithm::Refined));
}

TEST(CriticalDays, NoDaysAskedGivesNone)
{
    EXPECT_TRUE(nextCriticalDays(100, 0, Algorithm::Refined).empty());
    EXPECT_TRUE(nextCriticalDays(100, -4, Algorithm::Ordinary).empty());
}

TEST(CriticalDays, TheCreativeRhythmHasNoCriticalDays)
{
    EXPECT_THROW(isCriticalDay(Rhythm::Creative, 0, Algorithm::Ordinary), RangeError);
}

TEST(CriticalDays, TextsJoinTheRhythmsOfTheDay)
{
    const QDate birth(1990, 6, 15);
    struct Case {
        CriticalDay day;
        const char* text;
    } cases[] = {
        {{0, true, false, false}, "15.06.1990 -  физ"},
        {{1, false, true, false}, "16.06.1990 -  эмо"},
        {{-1, false, false, true}, "14.06.1990 -  инт"},
        {{10, true, false, true}, "25.06.1990 -  физ+инт"},
        {{20, false, true, true}, "05.07.1990 -  эмо+инт"},
        {{0, true, true, true}, "15.06.1990 -  физ+эмо+инт"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(criticalDayText(birth, c.day), QString::fromUtf8(c.text));
}

} // namespace
