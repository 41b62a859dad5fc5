#pragma once
// A comparison of the engine with a plain baseline doing the same work, driven by Google Benchmark.
//
// Each benchmark iteration is one repetition: both sides are set up afresh (untimed), then
// advanced slice by slice, interleaved (engine, baseline, baseline, engine, ...), so that a burst
// of load on the machine falls on both sides alike. Each slice is timed with the thread's CPU
// clock. A repetition's ratio is its engine time over its baseline time; after the runs one
// plain line per comparison reports the median over the repetitions:
//   ratio <name>: <value>
// followed by "spread <name>: <min> .. <max> over <n> runs". Lower is better; 1 means no overhead.
// An optional check after the last slice (say, that both worlds ended bit for bit alike) turns
// a wrong comparison into a failure instead of a number.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace benchratio {

inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The two sides of one repetition, ready to run.
struct Sides {
  std::function<void()> engine;    // one slice of the engine's work
  std::function<void()> baseline;  // the same slice done plainly
  // Optional, before every slice of either side and outside the clock: brings what the next
  // slice reads up to date (say, the plain side's copy of what the engine just did).
  std::function<void()> untimed;
  // After the last slice: false, with the reason, when the two sides did not do the same work.
  std::function<bool(std::string& why)> check;
};

struct Comparison {
  std::string name;
  std::function<Sides()> setUp;  // builds both sides afresh; the previous repetition's are gone
  int slices = 100;              // per repetition
  int repetitions = 7;
};

namespace detail {
struct Outcome {
  std::vector<double> ratios;
  std::string failure;
};
inline std::vector<std::pair<std::string, Outcome>>& Outcomes() {
  static std::vector<std::pair<std::string, Outcome>> o;
  return o;
}
inline Outcome& OutcomeOf(const std::string& name) {
  for (auto& [n, o] : Outcomes())
    if (n == name) return o;
  Outcomes().emplace_back(name, Outcome{});
  return Outcomes().back().second;
}

inline void RunRepetition(benchmark::State& state, const Comparison& c) {
  Outcome& out = OutcomeOf(c.name);
  for (auto _ : state) {
    Sides s = c.setUp();
    double engineTime = 0, baselineTime = 0;
    for (int i = 0; i < c.slices; ++i) {
      // Alternate which side goes first, so neither always finds the caches warmed by the other.
      for (int side = 0; side < 2; ++side) {
        bool engineNow = (side == 0) == (i % 2 == 0);
        if (s.untimed) s.untimed();
        double t0 = ThreadCpuSeconds();
        if (engineNow) s.engine();
        else s.baseline();
        double t1 = ThreadCpuSeconds();
        (engineNow ? engineTime : baselineTime) += t1 - t0;
      }
    }
    std::string why;
    if (s.check && !s.check(why)) {
      out.failure = why;
      state.SkipWithError(("the two sides differ: " + why).c_str());
      break;
    }
    state.SetIterationTime(engineTime);
    if (baselineTime > 0) out.ratios.push_back(engineTime / baselineTime);
  }
  if (!out.ratios.empty()) state.counters["ratio"] = out.ratios.back();
}
}  // namespace detail

// Registers a comparison; its benchmark's reported time is the engine side's CPU time.
inline void Register(const Comparison& c) {
  benchmark::RegisterBenchmark(c.name.c_str(), [c](benchmark::State& st) { detail::RunRepetition(st, c); })
      ->Iterations(1)
      ->Repetitions(c.repetitions)
      ->ReportAggregatesOnly(false)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

// Runs the registered comparisons and prints their ratio lines; non-zero when any failed.
inline int Main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  static char noColour[] = "--benchmark_color=false";
  args.insert(args.begin() + 1, noColour);  // plain text even on a terminal; later flags still win
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  int status = 0;
  for (auto& [name, o] : detail::Outcomes()) {
    if (!o.failure.empty() || o.ratios.empty()) {
      std::printf("ratio %s: unavailable (%s)\n", name.c_str(), o.failure.empty() ? "no runs" : o.failure.c_str());
      status = 1;
      continue;
    }
    std::vector<double> r = o.ratios;
    std::sort(r.begin(), r.end());
    size_t k = r.size();
    double median = k % 2 ? r[k / 2] : (r[k / 2 - 1] + r[k / 2]) / 2;
    std::printf("ratio %s: %.3f\n", name.c_str(), median);
    std::printf("spread %s: %.3f .. %.3f over %zu runs\n", name.c_str(), r.front(), r.back(), k);
  }
  std::fflush(stdout);
  return status;
}

}  // namespace benchratio
