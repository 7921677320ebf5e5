/*
 * Runs the registered benchmarks through a console reporter that also stores their times in a map,
 * which RunBenchmarks returns; PrintFigure writes a single named value as one line.
 */
#include "Figures.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace dw::bench {
namespace {
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // No colour codes: they would run into the FIGURE lines that follow.
  explicit CollectingReporter(std::map<std::string, double>& out)
      : benchmark::ConsoleReporter(benchmark::ConsoleReporter::OO_Tabular), out_(out) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Leaves out runs with no iterations to divide by, and aggregates such as the mean of
      // repetitions.
      if (run.iterations == 0 || run.run_type != Run::RT_Iteration) continue;
      // The accumulated time is in seconds over all iterations: 2 s for 1000 iterations gives
      // 2000000 ns. A repeated name keeps its last run.
      out_[run.benchmark_name()] = run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
    }
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  std::map<std::string, double>& out_;
};
}  // namespace

void PrintFigure(const std::string& name, double value, const std::string& unit) {
  std::printf("FIGURE %s %.6g %s\n", name.c_str(), value, unit.c_str());
  std::fflush(stdout);
}

std::map<std::string, double> RunBenchmarks(int argc, char** argv) {
  std::map<std::string, double> results;
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter(results);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return results;
}

}  // namespace dw::bench
