#pragma once

// Prints each figure of ours beside its raw twin after the runs, with the ratio and, when
// there is one, the goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Razao {
        std::string nosso;
        std::string cru;
        double meta = 0;  // 0: no goal, the ratio is only reported
    };
    explicit RatioReporter(std::vector<Razao> razoes) : razoes_(std::move(razoes)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Razao& r : razoes_) {
            if (!times_.count(r.nosso) || !times_.count(r.cru)) continue;
            const double razao = times_[r.nosso] / times_[r.cru];
            std::printf("%-16s %10.1f ms   %-14s %10.1f ms   ratio %.2f", r.nosso.c_str(),
                        times_[r.nosso], r.cru.c_str(), times_[r.cru], razao);
            if (r.meta > 0)
                std::printf(" (goal <= %.1f) %s", r.meta, razao <= r.meta ? "ok" : "ABOVE GOAL");
            std::printf("\n");
        }
    }

private:
    std::vector<Razao> razoes_;
    std::map<std::string, double> times_;
};
