#pragma once
// Uniform random draws. Integer ranges include the lower end and exclude the upper end;
// float ranges include both ends. Seedable so that tests replay the same draws.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  // [min, max); returns min when max <= min.
  static int Range(int min, int max);
  // [min, max]
  static float Range(float min, float max);
  // [0, 1]
  static float value();
  static void InitState(uint32_t seed);
  static std::mt19937& Engine();
};

}  // namespace engine
