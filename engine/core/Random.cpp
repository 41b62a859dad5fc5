#include "engine/core/Random.h"

#include <algorithm>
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

// The draws are worked out here rather than by <random>'s distributions: the same seed then gives
// the same values with any standard library, and a test's source (even a constant one) is asked
// exactly once a draw, never in a loop.
int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Scaled by multiplication: a bias below (max - min) / 2^32, nothing a game can see.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  uint64_t pick = (static_cast<uint64_t>(Engine()()) * span) >> 32;
  return static_cast<int>(min + static_cast<int64_t>(pick));
}

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Closed interval: 0 and 2^32 - 1 give the two ends.
  double t = static_cast<double>(Engine()()) / 4294967295.0;
  double v = min + (static_cast<double>(max) - min) * t;
  return std::clamp(static_cast<float>(v), min, max);
}

float Random::value() { return Range(0.0f, 1.0f); }

void Random::InitState(uint32_t seed) {
  S().injected = nullptr;
  S().builtIn.seed(seed);
}

void Random::SetSource(Source source) { S().injected = std::move(source); }

uint32_t Random::SeedFromDevice() { return std::random_device{}(); }

}  // namespace engine
