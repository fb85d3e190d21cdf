/*
 * Checks the special-days search against worked examples, fixed texts, error cases and a slow
 * reference. findSpecialDays and findSpecialDaysLiteral both return day numbers counted from the
 * birth day, and specialDaysTexts turns those numbers into date texts. The worked examples run
 * through both searches. The fast search is then compared in full with the literal one over tens
 * of thousands of start days. The literal search is fed through a memo so each day's extreme tests
 * are computed only once for a whole range.
 */
#include "analysis/SpecialDays.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// Day 0 of every day number below. Worked example: day 385 is 20.02.1981, because 1980 is a leap
// year.
const QDate kBirth(1980, 2, 1);
// The same birth day in the dd.MM.yyyy form the profile-based search parses.
const QString kBirthText = QStringLiteral("01.02.1980");

using Search = SpecialDaysResult (*)(const QDate&, std::int32_t, Algorithm);

// Both wrappers share the Search signature, so one parameterised test can run every example
// through either search.
SpecialDaysResult literalSearch(const QDate& birth, std::int32_t start, Algorithm algorithm)
{
    return specialDaysTexts(birth, findSpecialDaysLiteral(start, algorithm));
}

SpecialDaysResult fastSearch(const QDate& birth, std::int32_t start, Algorithm algorithm)
{
    return specialDaysTexts(birth, findSpecialDays(start, algorithm));
}

// "17 физ|21 эмо|..." from the entries, checking each text against its entry.
QString singlesOf(const SpecialDaysList& list, const QDate& birth)
{
    QStringList parts;
    // Reads 30 entries and 30 texts, so each list must hold at least that many singles.
    for (int i = 0; i < 30; ++i) {
        const SingleDayEntry& e = list.singleEntries[i];
        // Each single text is the birth day plus the entry's day, then " -  " (dash and two
        // spaces), then the rhythm abbreviation.
        EXPECT_EQ(list.singles[i], birth.addDays(e.day).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" -  ")
                                      + rhythmAbbreviation(e.rhythm));
        parts << QStringLiteral("%1 %2").arg(e.day).arg(rhythmAbbreviation(e.rhythm));
    }
    return parts.join(QLatin1Char('|'));
}

// "385 физ+эмо|..." read back from the coincidence texts.
QString coincidencesOf(const SpecialDaysList& list, const QDate& birth)
{
    QStringList parts;
    for (const QString& text : list.coincidences) {
        if (text.isEmpty()) {
            // Empty texts stay as empty parts, so a list of ten empty coincidences joins to nine
            // bars, as the refined examples expect.
            parts << QString();
            continue;
        }
        // The layout is fixed: ten date characters, a four-character separator, then the rhythm
        // pair from position 14 on.
        EXPECT_EQ(text.mid(10, 4), QStringLiteral(" -  "));
        const QDate date = QDate::fromString(text.left(10), QStringLiteral("dd.MM.yyyy"));
        // The date is turned back into a day number. Worked example: "20.02.1981" gives 385 from
        // 01.02.1980.
        parts << QStringLiteral("%1 %2").arg(birth.daysTo(date)).arg(text.mid(14));
    }
    return parts.join(QLatin1Char('|'));
}

// Formats a day number as the search's date text, for comparing with tripleDay.
QString dateOfDay(std::int32_t day)
{
    return kBirth.addDays(day).toString(QStringLiteral("dd.MM.yyyy"));
}

struct WorkedExample {
    const char* name;
    Algorithm algorithm;
    std::int32_t start;
    ExtremumKind kind;
    // The singles and coincidences are checked only by prefix and suffix. An empty string matches
    // any result.
    const char* singlesPrefix;
    const char* singlesSuffix;
    const char* coincidencesPrefix;
    std::int32_t tripleDay; // 0: not checked; -1: empty text
};

// Negative starts and days lie before the birth. The refined rows expect no coincidences at all
// and an empty triple text.
const WorkedExample kExamples[] = {
    {"birth day minima", Algorithm::Ordinary, 0, ExtremumKind::Minimum,
     "17 физ|21 эмо|25 инт|40 физ|49 эмо|58 инт|63 физ", "",
     "385 физ+эмо|454 физ+инт|553 эмо+инт|1029 физ+эмо|1213 физ+инт|1477 эмо+инт|1673 физ+эмо|1972 физ+инт|"
     "2317 физ+эмо|2401 эмо+инт",
     4249},
    {"birth day maxima", Algorithm::Ordinary, 0, ExtremumKind::Maximum, "6 физ|7 эмо|8 инт|29 физ|35 эмо|41 инт",
     "259 физ|259 эмо", "259 физ+эмо|305 физ+инт|371 эмо+инт|903 физ+эмо", 17003},
    {"double minimum on the start day", Algorithm::Ordinary, 385, ExtremumKind::Minimum, "385 физ|385 эмо", "",
     "454 физ+инт", 0},
    {"triple minimum on the start day", Algorithm::Ordinary, 4249, ExtremumKind::Minimum,
     "4249 физ|4249 эмо|4249 инт", "", "", 25501},
    {"triple coincidence text", Algorithm::Ordinary, 4248, ExtremumKind::Minimum, "", "", "4249 физ+эмо инт", 4249},
    {"before the birth", Algorithm::Ordinary, -10, ExtremumKind::Minimum, "-8 инт|-7 эмо|-6 физ|17 физ", "", "", 0},
    {"refined", Algorithm::Refined, 0, ExtremumKind::Minimum, "18 физ|21 эмо|25 инт|41 физ|50 эмо", "",
     "|||||||||", -1},
    {"refined maxima", Algorithm::Refined, 0, ExtremumKind::Maximum, "", "", "|||||||||", -1},
};

class WorkedExamples : public ::testing::TestWithParam<Search> {};

TEST_P(WorkedExamples, MatchTheKnownDays)
{
    // All examples run inside one test. SCOPED_TRACE tags each failure with the example's name.
    for (const WorkedExample& ex : kExamples) {
        SCOPED_TRACE(ex.name);
        const SpecialDaysResult result = GetParam()(kBirth, ex.start, ex.algorithm);
        // Each example checks only the list of its own extremum kind.
        const SpecialDaysList& list = ex.kind == ExtremumKind::Minimum ? result.minimum : result.maximum;
        const QString singles = singlesOf(list, kBirth);
        const QString coincidences = coincidencesOf(list, kBirth);
        EXPECT_TRUE(singles.startsWith(QString::fromUtf8(ex.singlesPrefix))) << singles.toStdString();
        EXPECT_TRUE(singles.endsWith(QString::fromUtf8(ex.singlesSuffix))) << singles.toStdString();
        EXPECT_TRUE(coincidences.startsWith(QString::fromUtf8(ex.coincidencesPrefix))) << coincidences.toStdString();
        // -1 demands an empty triple text, 0 skips the check, and any other value is the expected
        // triple day number.
        if (ex.tripleDay == -1) {
            EXPECT_TRUE(list.tripleDay.isEmpty());
        } else if (ex.tripleDay != 0) {
            EXPECT_EQ(list.tripleDay, dateOfDay(ex.tripleDay));
        }
    }
}

// Index 0 is the fast search and index 1 the literal one, which gives the instance names Fast and
// Literal.
INSTANTIATE_TEST_SUITE_P(SpecialDays, WorkedExamples, ::testing::Values(&fastSearch, &literalSearch),
                         [](const auto& info) { return std::string(info.index == 0 ? "Fast" : "Literal"); });

TEST(SpecialDays, TextsFromTheProfileAndViewedDate)
{
    // With the viewed date equal to the birth day, the results match day 0: 18.02.1980 is day 17
    // and 07.02.1980 is day 6.
    const SpecialDaysResult r = specialDaysSearch(kBirthText, QDate(1980, 2, 1), Algorithm::Ordinary);
    EXPECT_EQ(r.minimum.singles[0], QStringLiteral("18.02.1980 -  физ"));
    EXPECT_EQ(r.maximum.singles[0], QStringLiteral("07.02.1980 -  физ"));
    EXPECT_EQ(r.minimum.coincidences[0], QStringLiteral("20.02.1981 -  физ+эмо"));
    EXPECT_EQ(r.minimum.tripleDay, QStringLiteral("20.09.1991"));
    EXPECT_EQ(r.maximum.tripleDay, QStringLiteral("21.08.2026"));

    // Starting on the triple day itself skips it and yields the next one. The Ordinary example
    // starting on day 4249 finds 25501 in the same way.
    const SpecialDaysResult later = specialDaysSearch(kBirthText, QDate(1991, 9, 20), Algorithm::Ordinary);
    EXPECT_EQ(later.minimum.tripleDay, QStringLiteral("26.11.2049"));
    const SpecialDaysResult triple = specialDaysSearch(kBirthText, QDate(1991, 9, 19), Algorithm::Ordinary);
    // A day that is also the triple day gets the third rhythm appended after a space.
    EXPECT_EQ(triple.minimum.coincidences[0], QStringLiteral("20.09.1991 -  физ+эмо инт"));
}

TEST(SpecialDays, ExtremeTestsAreStrict)
{
    // Emotional peak of the 28-day rhythm: exactly 100 on day 7, equal
    // neighbours on days 6 and 8 are no extremes.
    EXPECT_TRUE(isMaximumDay(Rhythm::Emotional, 7, Algorithm::Ordinary));
    // Day 6 has an equal neighbour at the peak, so the test must fail on it.
    EXPECT_FALSE(isMaximumDay(Rhythm::Emotional, 6, Algorithm::Ordinary));
    EXPECT_FALSE(isMinimumDay(Rhythm::Emotional, 7, Algorithm::Ordinary));
    EXPECT_TRUE(isMinimumDay(Rhythm::Emotional, 21, Algorithm::Ordinary));
    // The physical rhythm repeats every 23 days, so a minimum shifted by whole periods stays a
    // minimum.
    EXPECT_TRUE(isMinimumDay(Rhythm::Physical, 17 + 23 * 5, Algorithm::Ordinary));
    // Negative days follow the same 33-day period of the intellectual rhythm.
    EXPECT_TRUE(isMaximumDay(Rhythm::Intellectual, 8 - 33 * 3, Algorithm::Ordinary));
    EXPECT_FALSE(isMaximumDay(Rhythm::Intellectual, 9, Algorithm::Ordinary));
}

TEST(SpecialDays, BadInputIsRefused)
{
    // 31 February is no date, so the text is refused.
    EXPECT_THROW(specialDaysSearch(QStringLiteral("31.02.1980"), QDate(2000, 1, 1), Algorithm::Ordinary),
                 DateConversionError);
    // Single-digit day and month are refused by the literal search too.
    EXPECT_THROW(specialDaysSearchLiteral(QStringLiteral("1.2.1980"), QDate(2000, 1, 1), Algorithm::Ordinary),
                 DateConversionError);
    // Start days whose search would run past the 32-bit day range.
    const std::int32_t tooLate = std::numeric_limits<std::int32_t>::max() - 50000;
    // Both searches must refuse a start this close to the top of the range rather than overflow.
    EXPECT_THROW(findSpecialDays(tooLate, Algorithm::Refined), RangeError);
    EXPECT_THROW(findSpecialDaysLiteral(tooLate, Algorithm::Refined), RangeError);
    EXPECT_THROW(findSpecialDays(std::numeric_limits<std::int32_t>::min(), Algorithm::Refined), RangeError);
    // Only the three searched rhythms have an abbreviation.
    EXPECT_THROW(rhythmAbbreviation(Rhythm::Creative), RangeError);
}

TEST(SpecialDays, FarAwayWhenTheCounterRunsOut)
{
    // Real tests, except that the intellectual rhythm is at its extreme on
    // one chosen day only: a physical and emotional minimum day (385 mod 644).
    const auto pinned = [](std::int32_t intellectualDay) -> ExtremeTest {
        // The same pinned test answers for both minima and maxima. The other two rhythms keep
        // their real Ordinary tests.
        return [intellectualDay](ExtremumKind kind, Rhythm rhythm, std::int32_t day) {
            if (rhythm == Rhythm::Intellectual)
                return day == intellectualDay;
            return kind == ExtremumKind::Minimum ? isMinimumDay(rhythm, day, Algorithm::Ordinary)
                                                 : isMaximumDay(rhythm, day, Algorithm::Ordinary);
        };
    };
    // 644 is 23 × 28, so every 644 days after day 385 the physical and emotional minima fall on
    // the same day again.
    const std::int32_t tripleDay = 385 + 644 * 109;
    // Found 69 998 days after the start: still a date.
    const SpecialDaysNumbers near =
        findSpecialDaysLiteral(tripleDay - 69998, Algorithm::Ordinary, pinned(tripleDay));
    // A triple found 69,998 days after the start is still reported as a date.
    EXPECT_FALSE(near.minimum.tripleTooFar);
    EXPECT_EQ(specialDaysTexts(kBirth, near).minimum.tripleDay, dateOfDay(tripleDay));
    // The counter reaches its limit on the 69 999th day: far away, even
    // though all three tests hold there.
    const SpecialDaysNumbers far = findSpecialDaysLiteral(tripleDay - 69999, Algorithm::Ordinary, pinned(tripleDay));
    // One day further the counter runs out first, and both kinds are marked too far.
    EXPECT_TRUE(far.minimum.tripleTooFar);
    EXPECT_TRUE(far.maximum.tripleTooFar);
    const SpecialDaysResult texts = specialDaysTexts(kBirth, far);
    // A too-far triple is shown as this fixed text in place of a date.
    EXPECT_EQ(texts.minimum.tripleDay, QStringLiteral("Очень далеко!   (больше 200 лет)"));
    EXPECT_EQ(texts.maximum.tripleDay, QStringLiteral("Очень далеко!   (больше 200 лет)"));
}

// The literal tests of every day, each computed once by isMinimumDay /
// isMaximumDay, so the literal search can be run for thousands of start days.
class MemoTests {
public:
    // Holds six slots per day: three rhythms times minimum or maximum. Each slot starts at -1,
    // meaning not yet computed.
    MemoTests(Algorithm algorithm, std::int64_t firstDay, std::int64_t lastDay)
        : algorithm_(algorithm)
        , first_(firstDay)
        , known_(6 * static_cast<std::size_t>(lastDay - firstDay + 1), -1)
    {
    }

    bool operator()(ExtremumKind kind, Rhythm rhythm, std::int32_t day)
    {
        // The number of days covered, which is also the length of each slot block.
        const std::size_t stride = known_.size() / 6;
        const std::int64_t offset = day - first_;
        const bool minimum = kind == ExtremumKind::Minimum;
        // Days outside the covered range are computed each time without caching.
        if (offset < 0 || offset >= static_cast<std::int64_t>(stride))
            return minimum ? isMinimumDay(rhythm, day, algorithm_) : isMaximumDay(rhythm, day, algorithm_);
        // Blocks are ordered by the rhythm's value times two, minimum first, then the day's offset
        // inside the block.
        signed char& slot = known_[(static_cast<std::size_t>(rhythm) * 2 + (minimum ? 0 : 1)) * stride
                                   + static_cast<std::size_t>(offset)];
        // The first query stores 1 or 0, so later queries reuse the stored answer.
        if (slot < 0)
            slot = (minimum ? isMinimumDay(rhythm, day, algorithm_) : isMaximumDay(rhythm, day, algorithm_)) ? 1 : 0;
        return slot == 1;
    }

private:
    Algorithm algorithm_;
    std::int64_t first_;
    std::vector<signed char> known_;
};

// Builds a compact failure message. Singles become day plus abbreviation, coincidences become day
// and three flags, and the triple gets " far" when flagged.
std::string describe(const SpecialDayNumbers& found)
{
    QStringList parts;
    for (const SingleDayEntry& e : found.singles)
        parts << QStringLiteral("%1%2").arg(e.day).arg(rhythmAbbreviation(e.rhythm));
    parts << QStringLiteral("/");
    for (const PairDayEntry& e : found.coincidences)
        parts << QStringLiteral("%1:%2%3%4").arg(e.day).arg(int(e.physical)).arg(int(e.emotional)).arg(int(e.intellectual));
    parts << QStringLiteral("/ %1%2").arg(found.tripleDay).arg(found.tripleTooFar ? QStringLiteral(" far") : QString());
    return parts.join(QLatin1Char(' ')).toStdString();
}

// Compares the fast search with the literal one, all lists included, for
// every start day of a range.
void compareRange(Algorithm algorithm, std::int32_t from, std::int32_t to)
{
    // Covers one day before the first start through 26,000 days after the last one.
    MemoTests box(algorithm, std::int64_t(from) - 1, std::int64_t(to) + 26000);
    // Captures the memo by reference, so every copy of the test shares one cache across all start
    // days.
    const ExtremeTest test = [&box](ExtremumKind k, Rhythm r, std::int32_t d) { return box(k, r, d); };
    for (std::int32_t s = from; s <= to; ++s) {
        const SpecialDaysNumbers expected = findSpecialDaysLiteral(s, algorithm, test);
        const SpecialDaysNumbers actual = findSpecialDays(s, algorithm);
        // Minimum and maximum are asserted separately for readable messages. The final equality
        // then catches differences in any other member. ASSERT stops at the first mismatching
        // start.
        ASSERT_TRUE(actual.minimum == expected.minimum)
            << "start " << s << "\nfast    " << describe(actual.minimum) << "\nliteral " << describe(expected.minimum);
        ASSERT_TRUE(actual.maximum == expected.maximum)
            << "start " << s << "\nfast    " << describe(actual.maximum) << "\nliteral " << describe(expected.maximum);
        ASSERT_TRUE(actual == expected);
    }
}

// The start days from -2000 to 30000 in parts of their own, so the test
// program's shards share them out.
struct StartDays {
    Algorithm algorithm;
    std::int32_t from, to;
};

class SpecialDaysFastRange : public ::testing::TestWithParam<StartDays> {};

TEST_P(SpecialDaysFastRange, SameAsLiteral)
{
    // Each instance checks one part of start days for one algorithm.
    compareRange(GetParam().algorithm, GetParam().from, GetParam().to);
}

std::vector<StartDays> startDayParts()
{
    std::vector<StartDays> parts;
    // 17 parts per algorithm, from -2000 by 2000. The last part holds only day 30000.
    constexpr std::int32_t kFirst = -2000, kLast = 30000, kPart = 2000;
    for (const Algorithm algorithm : {Algorithm::Ordinary, Algorithm::Refined}) {
        for (std::int32_t from = kFirst; from <= kLast; from += kPart)
            parts.push_back({algorithm, from, std::min(from + kPart - 1, kLast)});
    }
    return parts;
}

INSTANTIATE_TEST_SUITE_P(SpecialDaysFast, SpecialDaysFastRange, ::testing::ValuesIn(startDayParts()),
                         [](const ::testing::TestParamInfo<StartDays>& info) {
                             // Names instances such as Ordinary_minus2000 or Refined_4000, because
                             // names cannot contain a minus sign.
                             return std::string(info.param.algorithm == Algorithm::Ordinary ? "Ordinary" : "Refined")
                                 + "_" + (info.param.from < 0 ? "minus" : "") + std::to_string(std::abs(info.param.from));
                         });

TEST(SpecialDaysFast, SameAsLiteralAroundTripleDays)
{
    // Start days right before, on and after the triple minima and maxima.
    for (std::int32_t triple : {4249, 17003, 25501, 38255}) {
        // Four start days per triple: two before it, the day itself and the day after.
        for (std::int32_t s = triple - 2; s <= triple + 1; ++s) {
            EXPECT_TRUE(findSpecialDays(s, Algorithm::Ordinary) == findSpecialDaysLiteral(s, Algorithm::Ordinary))
                << s;
        }
    }
}

TEST(SpecialDaysFast, SameAsLiteralFarFromTheBirth)
{
    // Day numbers as large as calendar dates allow, where the sine arguments
    // lose the most precision.
    compareRange(Algorithm::Ordinary, 3640000, 3640400);
    // The same range is checked for both algorithms on each side of the birth.
    compareRange(Algorithm::Refined, 3640000, 3640400);
    compareRange(Algorithm::Ordinary, -3652000, -3651600);
    compareRange(Algorithm::Refined, -3652000, -3651600);
}

TEST(SpecialDays, TextsOfFarDates)
{
    // Years below 1000 keep four digits; years beyond 9999 get a fifth.
    const SpecialDaysResult early = specialDaysSearch(QStringLiteral("01.01.0001"), QDate(1, 1, 1), Algorithm::Ordinary);
    EXPECT_EQ(early.minimum.singles[0], QStringLiteral("18.01.0001 -  физ"));
    EXPECT_EQ(early.minimum.coincidences[0], QStringLiteral("21.01.0002 -  физ+эмо"));
    EXPECT_EQ(early.maximum.tripleDay, QStringLiteral("22.07.0047"));
    const SpecialDaysResult late =
        specialDaysSearch(QStringLiteral("31.12.9999"), QDate(9999, 12, 31), Algorithm::Ordinary);
    // 31.12.9999 plus 17 days falls in year 10000, written with five digits.
    EXPECT_EQ(late.minimum.singles[0], QStringLiteral("17.01.10000 -  физ"));
    EXPECT_EQ(late.minimum.coincidences[0], QStringLiteral("19.01.10001 -  физ+эмо"));
    EXPECT_EQ(late.minimum.tripleDay, QStringLiteral("19.08.10011"));
}

} // namespace
