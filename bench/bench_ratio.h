#pragma once
// Runs the registered benchmarks and prints "ratio <name>: <measured/baseline>" from the
// per-iteration times of two of them, so a change shows as a number that doesn't depend on the machine.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace benchratio {

class Capture : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> times;
  void ReportRuns(const std::vector<Run>& runs) override {
    // Keyed by the registered name, without "/iterations:N" and the like.
    for (auto& r : runs) {
      std::string name = r.benchmark_name();
      times[name.substr(0, name.find('/'))] = r.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

inline int RunAndPrintRatio(int argc, char** argv, const std::string& ratioName, const std::string& measured,
                            const std::string& baseline) {
  benchmark::Initialize(&argc, argv);
  Capture rep;
  benchmark::RunSpecifiedBenchmarks(&rep);
  benchmark::Shutdown();
  auto m = rep.times.find(measured), b = rep.times.find(baseline);
  if (m == rep.times.end() || b == rep.times.end() || b->second <= 0) {
    std::printf("ratio %s: unavailable\n", ratioName.c_str());
    return 1;
  }
  std::printf("ratio %s: %.3f\n", ratioName.c_str(), m->second / b->second);
  return 0;
}

}  // namespace benchratio
