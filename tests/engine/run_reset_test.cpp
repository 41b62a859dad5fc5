// The run reset: one call that takes every subsystem back to a fresh run, each having joined it
// through its install function; the run settings are kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RunSettings.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/UI.h"
#include "engine_fixture.h"
#include "wav.h"

namespace {

using namespace engine;

class RunResetTest : public testsupport::EngineTest {};

// Dirties each subsystem, asserts that the dirt is really there, resets once, then checks every
// piece of state against its starting value.
TEST_F(RunResetTest, EverySubsystemComesBackAsAtTheStartOfARun) {
  UseTempAssets();
  WriteAsset("Audio/Blip.wav", testsupport::SilentWav());
  // Read after UseTempAssets, so the last check compares with the folder this test runs on.
  const std::string assets = RunSettings::Get().assetsDir;

  // A run that has gone on for a while.
  GameObject* go = GameObject::Create("left over");
  go->AddComponent<Rigidbody2D>();
  go->AddComponent<BoxCollider2D>();
  // A ten-second tween is still active after the 0.03 s of frames below, so the reset has one to
  // drop.
  DoMoveX(go->transform(), 5, 10);
  Physics2D::queriesHitTriggers = true;
  ui::UIRoot::Instance().AddChild(std::make_shared<ui::GComponent>());
  auto clip = Resources::Load<AudioClip>("Audio/Blip");
  ASSERT_TRUE(clip);
  Frames(3, 0.01);  // 0.03 s: one fixed step taken, 0.01 s owed
  // The press and the quit request come after the last frame, so no frame gets to process them
  // before the reset.
  Input::PointerDown(0, 10, 10);
  Application::Quit();
  (void)Random::Range(0, 100);
  // Turns headless off so that the final check can tell kept settings from ones put back as they
  // were.
  RunSettings windowed = RunSettings::Get();
  windowed.headless = false;
  RunSettings::Set(windowed);
  // A clock stuck at 1000 makes it visible whether the reset puts the real one back.
  Audio::SetClockForTests([] { return 1000.0; });
  ASSERT_EQ(Audio::Now(), 1000.0);
  // These asserts guard the checks after the reset: a count that was zero all along would pass
  // them without proving anything.
  ASSERT_EQ(PhysicsWorld::Get().bodyCount(), 1);
  ASSERT_GT(Engine::fixedAccumulator(), 0);
  ASSERT_EQ(Tweens::ActiveCount(), 1);
  ASSERT_EQ(ui::UIRoot::Instance().layer(ui::UILayer::Normal)->numChildren(), 1);

  RunState::ResetRun();

  EXPECT_EQ(GameObject::Find("left over"), nullptr) << "the world is empty";
  EXPECT_TRUE(World::Get().FindObjectsOfType<Rigidbody2D>(true).empty());
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::time(), 0);
  EXPECT_EQ(Time::unscaledTime(), 0);
  EXPECT_EQ(Engine::fixedAccumulator(), 0) << "no fixed time owed";
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 0) << "a fresh physics world";
  EXPECT_FALSE(Physics2D::queriesHitTriggers);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(ui::UIRoot::Instance().layer(ui::UILayer::Normal)->numChildren(), 0) << "the UI root is empty";
  EXPECT_NE(Audio::Now(), 1000.0) << "the real clock again";
  // A cached clip would come back as the same one, so a different result means it was loaded
  // again.
  EXPECT_NE(Resources::Load<AudioClip>("Audio/Blip"), clip) << "nothing cached";
  // The draws are taken before InitState, straight from the state the reset left. Reseeding with
  // kSeed must then repeat them; had the reset not reseeded, the earlier Range(0, 100) draw would
  // have moved the sequence on. The wide range makes a chance match very unlikely.
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 1 << 30));
  Random::InitState(kSeed);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::Range(0, 1 << 30), draws[i]) << "the source seeded afresh";

  // The run's settings stay.
  EXPECT_FALSE(RunSettings::Get().headless);
  EXPECT_EQ(RunSettings::Get().seed, kSeed);
  EXPECT_EQ(RunSettings::Get().assetsDir, assets);
}

TEST_F(RunResetTest, RegisteredStepsRunInOrderOnceTheWorldIsEmpty) {
  // A static pointer lets the lambdas work without captures and reach whichever vector the current
  // run of the test owns.
  static std::vector<std::string>* seen = nullptr;  // the steps outlive the test: they stay registered
  std::vector<std::string> here;
  seen = &here;
  // A static initialiser runs once per process, so repeating the test doesn't register the steps
  // twice, which would give four entries instead of two.
  static const bool registered = [] {
    RunState::RegisterReset([] {
      // Finding the object here would mean that the step ran before the world was emptied, and the
      // changed text would fail the comparison below.
      if (seen) seen->push_back(GameObject::Find("object") ? "first, world not empty" : "first");
    });
    RunState::RegisterReset([] {
      if (seen) seen->push_back("second");
    });
    return true;
  }();
  (void)registered;
  GameObject::Create("object");
  RunState::ResetRun();
  EXPECT_EQ(here, (std::vector<std::string>{"first", "second"}));
  // `here` dies with this test while later resets still run both steps; the null makes them do
  // nothing.
  seen = nullptr;
}

// Makes no reset of its own, so what it sees is the state the fixture left.
TEST_F(RunResetTest, TheFixtureRunsItBeforeEachTest) {
  // The fixture's SetUp reset the run: a clean frame count, an empty world, the fixture's seed.
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_TRUE(World::Get().FindObjectsOfType<Rigidbody2D>(true).empty());
  std::vector<int> draws;
  for (int i = 0; i < 4; ++i) draws.push_back(Random::Range(0, 1 << 30));
  Random::InitState(kSeed);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Random::Range(0, 1 << 30), draws[i]);
}

}  // namespace
