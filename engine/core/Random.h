#pragma once
// The one source of chance. Every random draw of the engine and the game comes from here, so a
// run started with the same seed (RunSettings::seed, --seed) and the same input repeats exactly.
// The source is a Mersenne Twister seeded with RunSettings::kDefaultSeed until the program (at
// start-up) or the run reset (RunState::ResetRun, between tests) seeds it with the run's seed.
// Tests may replace it with a source of their own. Nothing else seeds itself: the device is
// asked only by SeedFromDevice, once, for a windowed run given no seed.
//
// Integer ranges include the lower end and exclude the upper end; float ranges include both.
// Each of the calls below takes exactly one value from the source.
// Main thread only.
#include <cstdint>
#include <functional>
#include <limits>

namespace engine {

class Random {
 public:
  // 32 random bits a call: what every draw is made from.
  using Source = std::function<uint32_t()>;

  // [min, max); returns min when max <= min.
  static int Range(int min, int max);
  // [min, max]
  static float Range(float min, float max);
  // [0, 1]
  static float value();

  // Back to the built-in generator, seeded with `seed` (a source set with SetSource is dropped).
  static void InitState(uint32_t seed);
  // Every draw comes from `source` until the next InitState; nullptr goes back to the built-in
  // generator where it stood.
  static void SetSource(Source source);

  // A standard uniform random bit generator over the source in force, for <random>'s
  // distributions and std::shuffle. (Those may ask for several values a draw, and a constant test
  // source can keep their rejection loops asking for ever: prefer the calls above.)
  struct Generator {
    using result_type = uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<uint32_t>::max(); }
    result_type operator()() const;
  };
  static Generator& Engine();

  // A seed drawn from the device (std::random_device): for the program's start-up only.
  static uint32_t SeedFromDevice();
};

}  // namespace engine
