#pragma once
// Console reporter that keeps each benchmark's median time, so a benchmark
// program can print ratios between its runs at the end. With
// --benchmark_repetitions the median is the library's own median aggregate
// (also under --benchmark_report_aggregates_only); with one repetition it
// is that repetition's time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace velmora::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own reporter does.
    RatioReporter()
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_None)
    {
    }

    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            const double value = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medianAggregate_[name] = value;
                seconds[name] = value;
            } else if (run.run_type == Run::RT_Iteration) {
                std::vector<double>& times = repetitions_[name];
                times.push_back(value);
                if (medianAggregate_.count(name) == 0)
                    seconds[name] = median(times);
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }

    // Median seconds per iteration, by benchmark name.
    std::map<std::string, double> seconds;

private:
    static double median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    std::map<std::string, std::vector<double>> repetitions_;
    std::map<std::string, double> medianAggregate_;
};

} // namespace velmora::bench
