#include "analysis/CriticalDays.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace velmora;

namespace {

constexpr Rhythm kRhythms[3] = {Rhythm::Physical, Rhythm::Emotional, Rhythm::Intellectual};
constexpr int kListed = 30;

QString describe(const std::vector<CriticalDay>& days)
{
    QStringList parts;
    for (const CriticalDay& d : days)
        parts << QStringLiteral("%1:%2%3%4").arg(d.day).arg(d.physical ? "P" : "").arg(d.emotional ? "E" : "")
                     .arg(d.intellectual ? "I" : "");
    return parts.join(QLatin1Char(' '));
}

// The plain scan: the levels of every day of a stretch, each day tested by
// the definition, and the next critical days of any start read off them.
class ScannedStretch {
public:
    ScannedStretch(std::int64_t first, std::int64_t last, Algorithm algorithm)
        : first_(first)
    {
        std::vector<double> levels[3];
        for (int r = 0; r < 3; ++r)
            for (std::int64_t d = first; d <= last + 1; ++d)
                levels[r].push_back(RhythmLevel(kRhythms[r], static_cast<std::int32_t>(d), algorithm));
        for (std::int64_t d = first; d <= last; ++d) {
            const auto i = static_cast<std::size_t>(d - first);
            CriticalDay day{static_cast<std::int32_t>(d), false, false, false};
            bool* flags[3] = {&day.physical, &day.emotional, &day.intellectual};
            for (int r = 0; r < 3; ++r) {
                const double today = levels[r][i];
                const double next = levels[r][i + 1];
                *flags[r] = today == 50.0 || (today < 50.0 && next > 50.0) || (today > 50.0 && next < 50.0);
            }
            if (day.rhythmCount() > 0)
                critical_.push_back(day);
        }
    }

    // The next `count` critical days from `start`; the stretch must reach.
    std::vector<CriticalDay> from(std::int64_t start, int count) const
    {
        std::vector<CriticalDay> days;
        for (const CriticalDay& day : critical_) {
            if (day.day >= start && static_cast<int>(days.size()) < count)
                days.push_back(day);
        }
        EXPECT_EQ(static_cast<int>(days.size()), count) << "stretch too short from " << start;
        return days;
    }

private:
    std::int64_t first_;
    std::vector<CriticalDay> critical_;
};

struct Stretch {
    const char* name;
    std::int64_t firstStart;
    int starts;
};

// Every start day of each stretch: around the birth day (under Ordinary the
// zeros fall exactly on whole days there), a long life, and both ends of
// the 32-bit day range, where the products lose the most precision.
const Stretch kStretches[] = {
    {"around birth", -1500, 3000},
    {"a long life", 30000, 1500},
    {"far after", std::numeric_limits<std::int32_t>::max() - 2000, 1500},
    {"far before", std::numeric_limits<std::int32_t>::min() + 10, 1500},
};

class CriticalDaysScan : public ::testing::TestWithParam<Algorithm> {};

TEST_P(CriticalDaysScan, ClosedFormMatchesAScanFromEveryStartDay)
{
    const Algorithm algorithm = GetParam();
    for (const Stretch& stretch : kStretches) {
        SCOPED_TRACE(stretch.name);
        // Thirty critical days span well under 200 days.
        const ScannedStretch scan(stretch.firstStart, stretch.firstStart + stretch.starts + 200, algorithm);
        for (int i = 0; i < stretch.starts; ++i) {
            const auto start = static_cast<std::int32_t>(stretch.firstStart + i);
            const std::vector<CriticalDay> found = NextCriticalDays(start, kListed, algorithm);
            const std::vector<CriticalDay> expected = scan.from(start, kListed);
            if (found != expected) {
                ADD_FAILURE() << "start " << start << "\n found    " << describe(found).toStdString()
                              << "\n expected " << describe(expected).toStdString();
                return;
            }
        }
    }
}

TEST_P(CriticalDaysScan, ClosedFormMatchesAScanAtRandomStartDays)
{
    const Algorithm algorithm = GetParam();
    std::mt19937 random(20240305);
    std::uniform_int_distribution<std::int32_t> anyDay(std::numeric_limits<std::int32_t>::min() + 1,
                                                       std::numeric_limits<std::int32_t>::max() - 400);
    for (int n = 0; n < 300; ++n) {
        const std::int32_t start = anyDay(random);
        const ScannedStretch scan(start, std::int64_t(start) + 200, algorithm);
        const std::vector<CriticalDay> found = NextCriticalDays(start, kListed, algorithm);
        ASSERT_EQ(describe(found), describe(scan.from(start, kListed))) << "start " << start;
    }
}

INSTANTIATE_TEST_SUITE_P(BothAlgorithms, CriticalDaysScan,
                         ::testing::Values(Algorithm::Ordinary, Algorithm::Refined),
                         [](const auto& info) {
                             return info.param == Algorithm::Ordinary ? "Ordinary" : "Refined";
                         });

TEST(CriticalDays, BirthDayIsCriticalForAllThreeAndExactZerosCountOnce)
{
    // All three levels are exactly 50 % on the birth day; under Ordinary the
    // physical level is 50 % again on day 23 and the emotional one on day 28.
    for (Algorithm algorithm : {Algorithm::Ordinary, Algorithm::Refined}) {
        const std::vector<CriticalDay> days = NextCriticalDays(0, 1, algorithm);
        ASSERT_EQ(days.size(), 1u);
        EXPECT_EQ(days[0], (CriticalDay{0, true, true, true}));
    }
    EXPECT_TRUE(IsCriticalDay(Rhythm::Physical, 23, Algorithm::Ordinary));
    EXPECT_FALSE(IsCriticalDay(Rhythm::Physical, 22, Algorithm::Ordinary));
    const std::vector<CriticalDay> days = NextCriticalDays(23, 1, Algorithm::Ordinary);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].day, 23);
    EXPECT_TRUE(days[0].physical);
}

TEST(CriticalDays, NoDaysAskedGivesNone)
{
    EXPECT_TRUE(NextCriticalDays(100, 0, Algorithm::Refined).empty());
    EXPECT_TRUE(NextCriticalDays(100, -4, Algorithm::Ordinary).empty());
}

TEST(CriticalDays, DaysBeyondThe32BitRangeAreARangeError)
{
    const std::int32_t last = std::numeric_limits<std::int32_t>::max();
    EXPECT_THROW(NextCriticalDays(last - 5, kListed, Algorithm::Refined), RangeError);
    EXPECT_THROW(IsCriticalDay(Rhythm::Physical, last, Algorithm::Ordinary), RangeError);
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
        EXPECT_EQ(CriticalDayText(birth, c.day), QString::fromUtf8(c.text));
}

} // namespace
