#include "engine/core/Random.h"

#include <random>
#include <utility>

#include "engine/core/RunSettings.h"

namespace engine {
namespace {
struct State {
  std::mt19937 builtIn{RunSettings::kDefaultSeed};
  Random::Source injected;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

Random::Generator::result_type Random::Generator::operator()() const {
  State& s = S();
  return s.injected ? s.injected() : static_cast<uint32_t>(s.builtIn());
}

Random::Generator& Random::Engine() {
  static Generator g;
  return g;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(Engine());
}

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Closed interval: draw on [0, 2^24] and scale, so both ends are reachable.
  std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
  double t = static_cast<double>(d(Engine())) / static_cast<double>(1u << 24);
  return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

float Random::value() { return Range(0.0f, 1.0f); }

void Random::InitState(uint32_t seed) {
  S().injected = nullptr;
  S().builtIn.seed(seed);
}

void Random::SetSource(Source source) { S().injected = std::move(source); }

uint32_t Random::SeedFromDevice() { return std::random_device{}(); }

}  // namespace engine
