// Keeps each benchmark's real time an iteration in microseconds, whatever
// unit it reports in, so that a benchmark's main can hold it to its bounds.
#pragma once
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

struct Bench_recorder : benchmark::ConsoleReporter {
    std::map<std::string, double> us;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            us[r.benchmark_name()] = r.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(r.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    bool has(const std::string &name) const { return us.count(name) + us.count(name + "_median") != 0; }
    // The median of the repetitions (--benchmark_repetitions), else the run.
    double of(const std::string &name) const
    {
        const auto m = us.find(name + "_median");
        return m != us.end() ? m->second : us.at(name);
    }
};
