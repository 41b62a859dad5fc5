// Loading the ten shipped configuration tables through the game's loader (read, parse, build
// the records, from a cold loader each time) against parsing the same bytes with plain
// nlohmann-json. Prints "ratio tables_load: <ours / plain>".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Sarvi/SarviLib/SarviUtils.h"
#include "engine/app/Application.h"

namespace {

std::vector<std::string> ShippedTexts() {
  std::vector<std::string> texts;
  for (const char* name : cfg::Tables::kFileNames) {
    std::ifstream in(std::string(BORRAK_SOURCE_DIR "/data/Sarvi/output/") + name + ".json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    texts.push_back(s.str());
  }
  return texts;
}

void BM_SarviLoad(benchmark::State& state) {
  for (auto _ : state) {
    SarviUtils::SetSourceForTests(nullptr);  // read the shipped files again
    const cfg::Tables& t = SarviUtils::Tables();
    benchmark::DoNotOptimize(&t);
  }
}
BENCHMARK(BM_SarviLoad);

void BM_PlainParse(benchmark::State& state) {
  const std::vector<std::string> texts = ShippedTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      nlohmann::json j = nlohmann::json::parse(text);
      benchmark::DoNotOptimize(j);
    }
  }
}
BENCHMARK(BM_PlainParse);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  engine::AppOptions o;
  o.dataDir = BORRAK_SOURCE_DIR "/data";
  engine::Application::SetOptions(o);
  engine::Application::SetPlatformForTests(engine::PlatformKind::Desktop);

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  double ours = reporter.times["BM_SarviLoad"], plain = reporter.times["BM_PlainParse"];
  if (ours > 0 && plain > 0) std::printf("ratio tables_load: %.3f\n", ours / plain);
  return 0;
}
