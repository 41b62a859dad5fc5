// The one source of chance: seeded, replayable, replaceable by a test, and seeded by the run reset
// from the run settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/RunSettings.h"
#include "engine/core/RunState.h"
#include "engine_fixture.h"

namespace {

using engine::Random;

// A mix of every kind of draw, as the game makes them.
std::vector<double> Draws(int n) {
  std::vector<double> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(Random::Range(0, 1000));
    out.push_back(Random::Range(-2.5f, 7.0f));
    out.push_back(Random::value());
    out.push_back(std::uniform_int_distribution<int>(0, 9)(Random::Engine()));
  }
  return out;
}

TEST(RandomSource, TheSameSeedGivesTheSameDraws) {
  Random::InitState(99);
  const std::vector<double> a = Draws(50);
  Random::InitState(99);
  EXPECT_EQ(Draws(50), a);
  Random::InitState(100);
  EXPECT_NE(Draws(50), a);
}

TEST(RandomSource, RangesKeepTheirEnds) {
  Random::InitState(3);
  for (int i = 0; i < 2000; ++i) {
    int n = Random::Range(2, 5);
    EXPECT_GE(n, 2);
    EXPECT_LT(n, 5);
    float f = Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, 1), 4);
}

TEST(RandomSource, ATestCanInjectItsOwnSourceAndInitStateDropsIt) {
  Random::InitState(5);
  const std::vector<double> seeded = Draws(5);
  Random::InitState(5);
  (void)Draws(2);

  int calls = 0;
  Random::SetSource([&calls] {
    ++calls;
    return 0u;
  });
  EXPECT_EQ(Random::Range(10, 20), 10);
  EXPECT_EQ(Random::Range(1.5f, 3.0f), 1.5f);
  EXPECT_EQ(Random::value(), 0.0f);
  EXPECT_EQ(Random::Engine()(), 0u);
  EXPECT_EQ(calls, 4) << "one value a draw, from the injected source";

  // <random>'s distributions and shuffles over Random::Engine() take theirs from it too (a varied
  // source: a constant one can keep their rejection loops asking for ever).
  uint32_t next = 0;
  Random::SetSource([&next, &calls] {
    ++calls;
    return next += 2654435769u;
  });
  std::vector<int> v{1, 2, 3, 4, 5, 6};
  std::shuffle(v.begin(), v.end(), Random::Engine());
  EXPECT_GT(calls, 4);

  Random::SetSource([] { return 0xffffffffu; });
  EXPECT_EQ(Random::Range(10, 20), 19);
  EXPECT_EQ(Random::value(), 1.0f);

  // nullptr: the built-in generator where it stood (after two rounds of draws).
  Random::SetSource(nullptr);
  std::vector<double> rest = Draws(3);
  EXPECT_EQ(rest, std::vector<double>(seeded.begin() + 8, seeded.end()));

  Random::SetSource([] { return 0u; });
  Random::InitState(5);
  EXPECT_EQ(Draws(5), seeded) << "InitState goes back to the seeded generator";
}

class RandomRunTest : public testsupport::EngineTest {};

TEST_F(RandomRunTest, TheRunResetSeedsTheSourceFromTheRunSettings) {
  engine::AppOptions o = engine::Application::options();
  o.seed = 4242;
  engine::Application::SetOptions(o);
  ASSERT_EQ(engine::RunSettings::Get().seed, 4242u);
  Random::SetSource([] { return 7u; });
  engine::RunState::ResetRun();
  const std::vector<double> run = Draws(20);
  Random::InitState(4242);
  EXPECT_EQ(Draws(20), run) << "a fresh run draws as the seed says, injected source dropped";
}

TEST(RunSettingsSeed, HeadlessWithoutASeedUsesOneAndAGivenSeedIsKept) {
  const engine::AppOptions saved = engine::Application::options();
  engine::AppOptions o;
  o.headless = true;
  engine::Application::SetOptions(o);
  EXPECT_EQ(engine::RunSettings::Get().seed, 1u);
  EXPECT_EQ(engine::RunSettings::kDefaultSeed, 1u);
  o.seed = 0;
  engine::Application::SetOptions(o);
  EXPECT_EQ(engine::RunSettings::Get().seed, 0u);
  EXPECT_TRUE(engine::RunSettings::Get().headless);
  engine::Application::SetOptions(saved);
}

}  // namespace
