// Seeded runs repeat exactly: the same level played twice headless through the real loop, with
// the same seed and the same recorded input script, ends with the same saved progress, every body
// where it was the first time and the random source at the same point of its stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Game/CommandLineStart.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RunSettings.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "game_fixture.h"
#include "screen_driver.h"

namespace {

namespace fs = std::filesystem;

// How a run ended.
struct Outcome {
  std::string save;       // the save file as written
  std::string bodies;     // every body's object path, position and rotation, bit for bit, in creation order
  uint32_t nextDraw = 0;  // the random source's next value
  int bodyCount = 0;
  // Every body's position and rotation, bit for bit, folded into one number a frame.
  std::vector<uint64_t> frames;
  int mostBodies = 0;
};

std::string Path(const engine::Transform* t) {
  std::string p;
  for (; t; t = t->parent()) p = "/" + t->gameObject()->name + p;
  return p;
}
std::string Bits(float f) {
  uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  std::ostringstream s;
  s << f << "(" << std::hex << u << ")";
  return s.str();
}

class SeedReplayTest : public testsupport::GameTest {
 protected:
  // The program's --headless --seed `seed` --level AREA:LEVEL --input SCRIPT --frames N, in this
  // process: a fresh run with an empty save folder, the level prepared as the command line does,
  // the script fed at the start of its frames.
  Outcome Play(uint32_t seed, int area, int level, const std::string& script, int frames) {
    engine::AppOptions o = engine::Application::options();
    o.seed = seed;
    engine::Application::SetOptions(o);
    std::error_code ec;
    fs::remove(SaveFile(), ec);
    engine::RunState::ResetRun();
    EXPECT_EQ(engine::RunSettings::Get().seed, seed);

    engine::ScriptedInput input;
    std::string error;
    EXPECT_TRUE(input.LoadFile(std::string(BORRAK_SOURCE_DIR) + "/tests/scenarios/scripts/" + script, error)) << error;
    EXPECT_TRUE(Game::PrepareCommandLineLevel(area, level));
    EXPECT_TRUE(engine::World::Get().LoadSceneNow("Level"));
    Outcome out;
    for (int i = 0; i < frames; ++i) {
      testsupport::screens::Step([&] { input.Feed(engine::Time::frameCount() + 1); });
      uint64_t h = 1469598103934665603ull;  // FNV-1a over the bits
      auto fold = [&h](float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        for (int b = 0; b < 4; ++b) h = (h ^ ((u >> (8 * b)) & 0xff)) * 1099511628211ull;
      };
      auto bodies = engine::World::Get().FindObjectsOfType<engine::Rigidbody2D>(true);
      for (auto* rb : bodies) {
        fold(rb->position().x);
        fold(rb->position().y);
        fold(rb->rotation());
      }
      out.frames.push_back(h);
      out.mostBodies = std::max(out.mostBodies, static_cast<int>(bodies.size()));
    }

    out.save = ReadSaveFile();
    std::ostringstream bodies;
    for (auto* rb : engine::World::Get().FindObjectsOfType<engine::Rigidbody2D>(true)) {
      engine::Vector2 p = rb->position();
      bodies << Path(rb->transform()) << " " << Bits(p.x) << " " << Bits(p.y) << " " << Bits(rb->rotation()) << "\n";
      ++out.bodyCount;
    }
    out.bodies = bodies.str();
    out.nextDraw = engine::Random::Engine()();
    return out;
  }

  static uint32_t FirstDraw(uint32_t seed) {
    engine::Random::InitState(seed);
    return engine::Random::Engine()();
  }
};

TEST_F(SeedReplayTest, TheSameSeedAndScriptEndTheSameWay) {
  // The script whose last pig falls within half a second of the last press: a run that drifts
  // by a hair ends differently.
  const char* script = "Area2Level2LastPigAfterLastBird.json";
  const Outcome first = Play(7, 2, 2, script, 1000);
  const Outcome second = Play(7, 2, 2, script, 1000);

  ASSERT_NE(first.save.find("\"isSuccess\": true"), std::string::npos) << "the recorded win\n" << first.save;
  ASSERT_GT(first.mostBodies, 10) << "the level's bodies were there";
  ASSERT_GT(first.bodyCount, 0) << first.bodies;
  EXPECT_NE(first.nextDraw, FirstDraw(7)) << "the run drew from the random source";

  EXPECT_EQ(first.save, second.save) << "the same saved progress";
  EXPECT_EQ(first.bodies, second.bodies) << "every body where it was";
  EXPECT_EQ(first.frames, second.frames) << "and where it was on every frame";
  EXPECT_EQ(first.nextDraw, second.nextDraw) << "the same draws, as many";

  // Another seed is another stream (and the run reset takes it from the run settings).
  const Outcome other = Play(8, 2, 2, script, 1000);
  EXPECT_NE(other.nextDraw, first.nextDraw);
  for (auto& [level, line] : logLines) EXPECT_NE(level, engine::LogLevel::Error) << line;
}

}  // namespace

namespace {
// The level of every bird's skill: bubbles give timed buffs that change gravity and tint, blasts
// and copies come and go; none of it may depend on anything but the seed and the script.
TEST_F(SeedReplayTest, TheLevelOfEveryBirdSkillEndsTheSameWayTwice) {
  const char* script = "Area1Level4.json";
  const Outcome first = Play(1, 1, 4, script, 5600);
  const Outcome second = Play(1, 1, 4, script, 5600);
  ASSERT_NE(first.save.find("\"isSuccess\": true"), std::string::npos) << "the recorded win\n" << first.save;
  EXPECT_EQ(first.save, second.save);
  EXPECT_EQ(first.bodies, second.bodies);
  EXPECT_EQ(first.frames, second.frames);
}
}  // namespace
