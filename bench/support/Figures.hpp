#pragma once
#include <map>
#include <string>

namespace dw::bench {

/// Prints one result line in the form every benchmark ends with: "FIGURE <name> <value> <unit>".
void PrintFigure(const std::string& name, double value, const std::string& unit);

/// Runs the registered Google Benchmarks and returns each one's mean real time per iteration in
/// nanoseconds, keyed by benchmark name (for example "BM_Update/10000").
std::map<std::string, double> RunBenchmarks(int argc, char** argv);

}  // namespace dw::bench
