// Special-days search, literal against fast, and the 250-day HTML table.
//
//   bench_engines                     time both searches side by side, print the ratios
//   bench_engines --verify=FROM:TO    compare fast and literal results for every start
//                                     day of the range under both algorithms, then exit
#include "RatioReporter.h"
#include "analysis/SpecialDays.h"
#include "export/HtmlTable.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace velmora;

namespace {

const QDate kBirth(1980, 2, 1);

// The literal tests of a range of days, each computed once by
// isMinimumDay / isMaximumDay; counts how often the search asks.
class MemoTests {
public:
    // stride_ is the number of days in [firstDay, lastDay], and known_ holds six rows of stride_
    // slots, all starting at -1 for not yet computed; -1..5 gives stride 7 and 42 slots.
    MemoTests(Algorithm algorithm, std::int64_t firstDay, std::int64_t lastDay)
        : algorithm_(algorithm)
        , first_(firstDay)
        , stride_(static_cast<std::size_t>(lastDay - firstDay + 1))
        , known_(6 * stride_, -1)
    {
    }

    bool operator()(ExtremumKind kind, Rhythm rhythm, std::int32_t day)
    {
        // Every call is counted, repeats included, so asked measures how often the search asks
        // rather than how many tests were really computed.
        ++asked;
        const bool minimum = kind == ExtremumKind::Minimum;
        const std::int64_t offset = day - first_;
        // Days outside the range are answered by a direct test each time and are never stored.
        if (offset < 0 || offset >= static_cast<std::int64_t>(stride_))
            return minimum ? isMinimumDay(rhythm, day, algorithm_) : isMaximumDay(rhythm, day, algorithm_);
        // The row is rhythm * 2 plus 0 for a minimum or 1 for a maximum: rhythm 1, maximum, offset
        // 10 gives slot 3 * stride_ + 10.
        signed char& slot =
            known_[(static_cast<std::size_t>(rhythm) * 2 + (minimum ? 0 : 1)) * stride_ + static_cast<std::size_t>(offset)];
        // A slot keeps 1 or 0 once its test has run, so any later ask for that day reads the
        // stored answer.
        if (slot < 0)
            slot = (minimum ? isMinimumDay(rhythm, day, algorithm_) : isMaximumDay(rhythm, day, algorithm_)) ? 1 : 0;
        return slot == 1;
    }

    long long asked = 0;

private:
    Algorithm algorithm_;
    std::int64_t first_;
    std::size_t stride_;
    std::vector<signed char> known_;
};

// The start days with the most and the fewest tests asked, together with those counts.
struct CostRange {
    std::int32_t slowest = 0;
    std::int32_t cheapest = 0;
    long long most = 0;
    long long least = 0;
};

// Every literal test costs three days of three rhythms, so the number of
// tests a search asks ranks the start days by the literal search's cost.
// Under Ordinary the pattern of extremes repeats every 23 * 28 * 33 days.
CostRange literalCostRange()
{
    constexpr std::int32_t cycle = 23 * 28 * 33;
    // The memo is shared by every start of the loop, so later searches mostly read stored answers;
    // the ranking is unaffected, because asked counts calls, not computations.
    MemoTests box(Algorithm::Ordinary, -1, 2 * cycle + 5000);
    // The lambda holds box by reference, so every call made through test adds to the same counter.
    const ExtremeTest test = [&box](ExtremumKind k, Rhythm r, std::int32_t d) { return box(k, r, d); };
    CostRange range;
    // -1 means no start has been seen yet, so the first start always sets the cheapest.
    range.least = -1;
    for (std::int32_t s = 0; s < cycle; ++s) {
        const long long before = box.asked;
        findSpecialDaysLiteral(s, Algorithm::Ordinary, test);
        // The difference of the counter before and after gives the asks of this one search.
        const long long asked = box.asked - before;
        // Strict comparisons keep the earliest start day when two starts tie.
        if (asked > range.most) {
            range.most = asked;
            range.slowest = s;
        }
        if (range.least < 0 || asked < range.least) {
            range.least = asked;
            range.cheapest = s;
        }
    }
    return range;
}

int verify(std::int32_t from, std::int32_t to)
{
    int mismatches = 0;
    for (Algorithm algorithm : {Algorithm::Ordinary, Algorithm::Refined}) {
        // One memo per algorithm, covering one day before from up to 26000 days after to.
        MemoTests box(algorithm, std::int64_t(from) - 1, std::int64_t(to) + 26000);
        const ExtremeTest test = [&box](ExtremumKind k, Rhythm r, std::int32_t d) { return box(k, r, d); };
        for (std::int32_t s = from; s <= to; ++s) {
            // Each start day is searched both ways and compared with ==; every mismatch is printed
            // and the loop goes on.
            if (!(findSpecialDays(s, algorithm) == findSpecialDaysLiteral(s, algorithm, test))) {
                std::printf("MISMATCH: %s start day %d\n",
                            algorithm == Algorithm::Ordinary ? "ordinary" : "refined", s);
                ++mismatches;
            }
        }
        std::printf("%s: start days %d..%d compared\n", algorithm == Algorithm::Ordinary ? "ordinary" : "refined",
                    from, to);
    }
    std::printf("%d mismatches\n", mismatches);
    // Exit status 1 if any start day differed under either algorithm.
    return mismatches == 0 ? 0 : 1;
}

// One whole search as the special-days window runs it: both kinds, every
// list, the texts included.
void literalSearch(benchmark::State& state, std::int32_t start, Algorithm algorithm)
{
    // Called without a test argument, unlike the ranking and the verify run, so no memo is shared
    // between iterations here.
    for (auto _ : state)
        benchmark::DoNotOptimize(specialDaysTexts(kBirth, findSpecialDaysLiteral(start, algorithm)));
}

void fastSearch(benchmark::State& state, std::int32_t start, Algorithm algorithm)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(specialDaysTexts(kBirth, findSpecialDays(start, algorithm)));
}

void tableBuild(benchmark::State& state)
{
    const TableTemplates templates{QStringLiteral("<html><body>\r\n"), QStringLiteral("<table>\r\n"),
                                   QStringLiteral("</table></body></html>\r\n"), QStringLiteral("#000033"),
                                   QStringLiteral("#FF0033")};
    // A 250-day table from 5 December 2024 under Refined, built anew on every iteration.
    for (auto _ : state)
        benchmark::DoNotOptimize(buildTable(QStringLiteral("Иван  -  01.02.1980"), 250, templates,
                                            QDate(2024, 12, 5), QStringLiteral("01.02.1980"), Algorithm::Refined));
}

using velmora::bench::RatioReporter;

} // namespace

int main(int argc, char** argv)
{
    // --verify is read before Initialize, so the benchmark library never parses it; an argument
    // that does not give both numbers is ignored.
    for (int i = 1; i < argc; ++i) {
        int from = 0, to = 0;
        if (std::sscanf(argv[i], "--verify=%d:%d", &from, &to) == 2)
            return verify(from, to);
    }

    std::printf("Ranking the start days of one cycle by the literal search's cost...\n");
    // The ranking runs before any benchmark, even when a filter leaves out the starts that use it.
    const CostRange cost = literalCostRange();
    std::printf("slowest literal start day %d (%lld tests), cheapest %d (%lld tests)\n\n", cost.slowest, cost.most,
                cost.cheapest, cost.least);

    struct Start {
        std::int32_t day;
        Algorithm algorithm;
        const char* label;
    };
    // The slowest and cheapest starts come from the ranking, so their day numbers are known only
    // at run time.
    const std::vector<Start> starts = {
        {0, Algorithm::Ordinary, "ordinary/0"},
        {385, Algorithm::Ordinary, "ordinary/385"},
        {4249, Algorithm::Ordinary, "ordinary/4249"},
        {cost.slowest, Algorithm::Ordinary, "ordinary/slowest"},
        {cost.cheapest, Algorithm::Ordinary, "ordinary/cheapest"},
        {-10, Algorithm::Ordinary, "ordinary/-10"},
        {0, Algorithm::Refined, "refined/0"},
        {4249, Algorithm::Refined, "refined/4249"},
    };
    for (const Start& s : starts) {
        // The day is added in parentheses, for example "ordinary/385 (385)", and the same string
        // is built again below to find the results.
        const std::string label = s.label + std::string(" (") + std::to_string(s.day) + ")";
        // Literal searches are reported in milliseconds and fast ones in microseconds; the table
        // converts both from seconds.
        benchmark::RegisterBenchmark(("literal/" + label).c_str(), literalSearch, s.day, s.algorithm)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("fast/" + label).c_str(), fastSearch, s.day, s.algorithm)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("table/build/250 days", tableBuild)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nmedians per start day\n%-34s %12s %12s %8s\n", "start day", "literal ms", "fast us", "ratio");
    for (const Start& s : starts) {
        const std::string label = s.label + std::string(" (") + std::to_string(s.day) + ")";
        const auto literal = reporter.seconds.find("literal/" + label);
        const auto fast = reporter.seconds.find("fast/" + label);
        if (literal == reporter.seconds.end() || fast == reporter.seconds.end())
            continue;
        // The ratio is literal over fast with no decimals: 2 ms against 20 us prints 100.
        std::printf("%-34s %12.2f %12.1f %8.0f\n", label.c_str(), literal->second * 1e3, fast->second * 1e6,
                    literal->second / fast->second);
    }
    benchmark::Shutdown();
    return 0;
}
