// The cost of the object model's frame: 1,000 objects with two components each, stepped through
// the real frame loop, against a plain loop of the same virtual calls on the same data.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_ratio.h"
#include "engine/app/Engine.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
class Spin : public Component {
  ENGINE_CLASS(Spin, "Bench.Spin")
 public:
  float angle = 0;
  void Update() override { angle += 0.5f; }
};
class Drift : public Component {
  ENGINE_CLASS(Drift, "Bench.Drift")
 public:
  float x = 0;
  void Update() override { x += 0.01f; }
};

struct Plain {
  virtual ~Plain() = default;
  virtual void Update() = 0;
};
struct PlainSpin : Plain {
  float angle = 0;
  void Update() override { angle += 0.5f; }
};
struct PlainDrift : Plain {
  float x = 0;
  void Update() override { x += 0.01f; }
};

constexpr int kObjects = 1000;

void BM_EngineFrame(benchmark::State& state) {
  engine::RunState::ResetRun();
  for (int i = 0; i < kObjects; ++i) {
    auto* go = GameObject::Create("o");
    go->AddComponent<Spin>();
    go->AddComponent<Drift>();
  }
  Engine::Frame(1.0 / 60);
  for (auto _ : state) Engine::Frame(1.0 / 60);
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kObjects * 2,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::RunState::ResetRun();
}

void BM_PlainLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<Plain>> items;
  for (int i = 0; i < kObjects; ++i) {
    items.push_back(std::make_unique<PlainSpin>());
    items.push_back(std::make_unique<PlainDrift>());
  }
  for (auto _ : state) {
    for (auto& p : items) p->Update();
    benchmark::ClobberMemory();
  }
}
}  // namespace

BENCHMARK(BM_EngineFrame);
BENCHMARK(BM_PlainLoop);

int main(int argc, char** argv) {
  return benchratio::RunAndPrintRatio(argc, argv, "core_frame", "BM_EngineFrame", "BM_PlainLoop");
}
