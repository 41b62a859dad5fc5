#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::Engine() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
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

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

}  // namespace engine
