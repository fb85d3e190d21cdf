// Critical days from the multiples of the half periods against the fast
// special-days search, both as the special-days window runs them (texts
// included), and a plain day-by-day scan of the same rule for scale.
//
//   bench_critical        time all three per start day, print the ratios
#include "RatioReporter.h"
#include "analysis/CriticalDays.h"
#include "analysis/SpecialDays.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QString>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace velmora;

namespace {

// Start days go to the searches as plain day numbers; this birth date enters only through the
// texts the searches are turned into.
const QDate kBirth(1980, 2, 1);
// Each list is thirty critical days long, and the scan below stops at the same count, so both
// produce lists of equal length.
constexpr int kListed = 30;

void criticalDays(benchmark::State& state, std::int32_t start, Algorithm algorithm)
{
    // Each iteration builds its own vector of texts, so the allocation and the text formatting are
    // timed along with the search.
    for (auto _ : state) {
        std::vector<QString> texts;
        texts.reserve(kListed);
        for (const CriticalDay& day : nextCriticalDays(start, kListed, algorithm))
            texts.push_back(criticalDayText(kBirth, day));
        benchmark::DoNotOptimize(texts);
    }
}

// The days alone, without their texts.
void criticalDayNumbers(benchmark::State& state, std::int32_t start, Algorithm algorithm)
{
    // The days are computed as in criticalDays but never turned into text, so the difference
    // between the two timings is the cost of the texts.
    for (auto _ : state)
        benchmark::DoNotOptimize(nextCriticalDays(start, kListed, algorithm));
}

void fastSpecialDays(benchmark::State& state, std::int32_t start, Algorithm algorithm)
{
    // The fast search returns more than critical days, so this is the same work the special-days
    // window does, not a list of kListed entries.
    for (auto _ : state)
        benchmark::DoNotOptimize(specialDaysTexts(kBirth, findSpecialDays(start, algorithm)));
}

// Every day tested by the same rule until thirty critical days are found.
void scannedCriticalDays(benchmark::State& state, std::int32_t start, Algorithm algorithm)
{
    for (auto _ : state) {
        std::vector<CriticalDay> days;
        // The loop runs until thirty days have been kept, so its cost grows with the gaps between
        // critical days after the start.
        for (std::int32_t d = start; static_cast<int>(days.size()) < kListed; ++d) {
            const CriticalDay day{d, isCriticalDay(Rhythm::Physical, d, algorithm),
                                  isCriticalDay(Rhythm::Emotional, d, algorithm),
                                  isCriticalDay(Rhythm::Intellectual, d, algorithm)};
            // A day is kept when at least one of the three rhythms is critical on it.
            if (day.rhythmCount() > 0)
                days.push_back(day);
        }
        // The texts are made after the scan, as criticalDays makes them, so only the way the days
        // are found differs.
        std::vector<QString> texts;
        for (const CriticalDay& day : days)
            texts.push_back(criticalDayText(kBirth, day));
        benchmark::DoNotOptimize(texts);
    }
}

using velmora::bench::RatioReporter;

} // namespace

int main(int argc, char** argv)
{
    struct Start {
        std::int32_t day;
        Algorithm algorithm;
        const char* label;
    };
    // The label becomes the suffix of every benchmark name for that start, and the table below
    // finds the results by the same names.
    const std::vector<Start> starts = {
        {0, Algorithm::Ordinary, "ordinary/0"},
        {4249, Algorithm::Ordinary, "ordinary/4249"},
        {17003, Algorithm::Ordinary, "ordinary/17003"},
        {-10, Algorithm::Ordinary, "ordinary/-10"},
        {0, Algorithm::Refined, "refined/0"},
        {4249, Algorithm::Refined, "refined/4249"},
        {30000, Algorithm::Refined, "refined/30000"},
        {2000000000, Algorithm::Refined, "refined/2000000000"},
    };
    // Converting to std::string lets the prefix be joined with + (two const char* cannot be
    // added).
    const auto label = [](const Start& s) { return std::string(s.label); };
    for (const Start& s : starts) {
        // Four benchmarks are registered per start; the table uses three of them, and
        // critical-numbers appears only in the library's own report.
        benchmark::RegisterBenchmark(("critical/" + label(s)).c_str(), criticalDays, s.day, s.algorithm)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("critical-numbers/" + label(s)).c_str(), criticalDayNumbers, s.day,
                                     s.algorithm)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("special-fast/" + label(s)).c_str(), fastSpecialDays, s.day, s.algorithm)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("critical-scan/" + label(s)).c_str(), scannedCriticalDays, s.day,
                                     s.algorithm)
            ->Unit(benchmark::kMicrosecond);
    }

    // Initialize runs after registration and parses the --benchmark flags, so a filter can leave
    // some names without results.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nmedians per start day\n%-22s %12s %14s %12s %16s\n", "start day", "critical us", "special-fast us", "scan us",
                "critical/special");
    for (const Start& s : starts) {
        const auto critical = reporter.seconds.find("critical/" + label(s));
        const auto fast = reporter.seconds.find("special-fast/" + label(s));
        const auto scan = reporter.seconds.find("critical-scan/" + label(s));
        // A start whose three names are not all in the reporter, because of a filter or a failed
        // run, gets no row.
        if (critical == reporter.seconds.end() || fast == reporter.seconds.end() || scan == reporter.seconds.end())
            continue;
        // Seconds times 1e6 gives microseconds; the last column is critical over special, so 30 us
        // against 10 us prints 3.000.
        std::printf("%-22s %12.2f %14.2f %12.2f %16.3f\n", label(s).c_str(), critical->second * 1e6,
                    fast->second * 1e6, scan->second * 1e6, critical->second / fast->second);
    }
    benchmark::Shutdown();
    return 0;
}
