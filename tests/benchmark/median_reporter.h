#pragma once
// The console table of Google Benchmark, keeping each benchmark's time per iteration so that a
// benchmark can print ratios from the same run: one run's time, or with --benchmark_repetitions
// the median of the repetitions.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const auto &run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians[run.run_name.str()] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                m_times[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of the benchmark named `name` (as the table names it, without the aggregate's
    // suffix), in the benchmark's unit; none when it did not run.
    std::optional<double> time(const std::string &name) const
    {
        if (const auto median = m_medians.find(name); median != m_medians.end())
            return median->second;
        if (const auto last = m_times.find(name); last != m_times.end())
            return last->second;
        return std::nullopt;
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, double> m_medians;
};
