// Level 2:6 played through the real frame loop and real Box2D from its recorded script (seed 1,
// as the headless program runs it): the yellow bird, first in the queue, flies past the yellow
// medal on its post and the strike plays: the interface and the player's operations are locked,
// the screen darkens, the camera closes in, the three pigs in reach are struck farthest first,
// the buildings in reach are shaken, everything is given back and the medal is gone; then the
// other birds finish the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Game/CommandLineStart.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Level/Static/CameraManager.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Skill/Entity/Building/BuildingSkill5YellowMedal.h"
#include "engine/app/Application.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/StageCamera.h"
#include "engine/ui/UIPackage.h"
#include "game_fixture.h"
#include "screen_driver.h"

namespace {

using Level::Static::CameraManager;
using Level::Static::LevelCommonManager;
using Prop::Manager::LevelAssetManager;
using Skill::Entity::Building::BuildingSkill5YellowMedal;
using testsupport::screens::Shown;
using testsupport::screens::Step;

constexpr int kMedalId = 110;  // the yellow-medal building's template id

float Distance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class YellowMedalStrikeLevel : public testsupport::screens::RecordedSeedScreensTest {
 protected:
  // What the locks and the effects are in the current frame.
  struct Locks {
    bool stage = false, top = false, drag = false, fov = false, operation = false;
  };
  static Locks Now() {
    Locks l;
    auto* camera = CameraManager::Instance.get();
    l.stage = camera && camera->stageCamera && camera->stageCamera->enabled();
    l.top = camera && camera->topStageCamera && camera->topStageCamera->enabled();
    l.drag = camera && camera->disabledDrag;
    l.fov = camera && camera->disabledFOV;
    l.operation = LevelCommonManager::Instance && LevelCommonManager::Instance->disableOperation;
    return l;
  }
  static engine::VolumeProfile* Profile() {
    auto* camera = CameraManager::Instance.get();
    return camera && camera->volume ? &camera->volume->profile : nullptr;
  }
  static float LensSize() {
    auto* camera = CameraManager::Instance.get();
    return camera && camera->virtualCamera ? camera->virtualCamera->lens.orthographicSize : -1;
  }
};

TEST_F(YellowMedalStrikeLevel, TheYellowBirdStrikesTheThreePigsFarthestFirstAndTheLevelIsWon) {
  ASSERT_TRUE(Game::PrepareCommandLineLevel(2, 6));
  ASSERT_TRUE(engine::World::Get().LoadSceneNow("Level"));
  engine::ScriptedInput script;
  std::string error;
  ASSERT_TRUE(script.LoadFile(BORRAK_SOURCE_DIR "/tests/scenarios/scripts/Area2Level6.json", error)) << error;

  struct Blow {
    std::string pig;
    engine::Vector3 bird, pigAt;
    long long frame;
    std::vector<std::pair<std::string, engine::Vector3>> others;  // the pigs not struck yet, then
  };
  std::vector<Blow> blows;
  std::vector<engine::Ref<Pig::Entity::PigEntity>> pigs;
  std::vector<float> health;
  engine::Vector3 triggerPoint{};
  std::vector<std::pair<std::string, float>> inReach;  // each pig's distance to the trigger point
  long long strikeStart = -1, strikeEnd = -1;
  float sizeBefore = -1, smallestSize = 1e9f, darkest = 0;
  bool lockedThroughout = true, curves = false, aberration = false;
  engine::Ref<Prop::Entity::BirdEntity> yellow;
  bool wasRunning = false;
  int yellowId = 0;

  const long long start = engine::Time::frameCount();
  for (int i = 0; i < 4000 && !Shown("VictoryBox"); ++i) {
    if (!wasRunning) sizeBefore = LensSize();
    Step([&] { script.Feed(engine::Time::frameCount() + 1 - start); });
    const long long frame = engine::Time::frameCount() - start;
    auto* level = LevelAssetManager::Instance.get();
    ASSERT_NE(level, nullptr);
    if (pigs.empty())
      for (auto& p : level->pigList) {
        pigs.push_back(p);
        health.push_back(p->currentHealth);
      }
    const bool running = BuildingSkill5YellowMedal::StrikeRunning();
    if (running && !wasRunning) {
      ASSERT_EQ(strikeStart, -1) << "one strike";
      strikeStart = frame;
      yellow = level->currentBirdEntity;
      ASSERT_TRUE(yellow);
      yellowId = yellow->id;
      triggerPoint = yellow->transform()->position();
      for (auto& p : pigs)
        if (p && !p->isDead())
          inReach.emplace_back(p->gameObject()->name, Distance(p->transform()->position(), triggerPoint));
    }
    if (running) {
      const Locks l = Now();
      lockedThroughout &= !l.stage && !l.top && l.drag && l.fov && l.operation;
      smallestSize = std::min(smallestSize, LensSize());
      if (auto* profile = Profile()) {
        darkest = std::max(darkest, profile->vignette.intensity);
        curves |= profile->colorCurves.active;
        aberration |= profile->chromaticAberration.active;
      }
    }
    for (size_t k = 0; k < pigs.size(); ++k) {
      if (!pigs[k]) continue;
      const float h = pigs[k]->currentHealth;
      if (health[k] - h >= BuildingSkill5YellowMedal::kPigBlow - 1e-3f) {
        Blow b{pigs[k]->gameObject()->name,
               yellow ? yellow->transform()->position() : engine::Vector3{},
               pigs[k]->transform()->position(),
               frame,
               {}};
        for (auto& p : pigs) {
          if (!p) continue;
          bool struck = p.get() == pigs[k].get();
          for (auto& e : blows) struck |= e.pig == p->gameObject()->name;
          if (!struck && !p->isDead()) b.others.emplace_back(p->gameObject()->name, p->transform()->position());
        }
        blows.push_back(b);
      }
      health[k] = h;
    }
    if (!running && wasRunning) {
      strikeEnd = frame;
      // Everything given back in the frame the strike ends.
      const Locks l = Now();
      EXPECT_TRUE(l.stage && l.top) << "the interface is drawn again";
      EXPECT_FALSE(l.drag || l.fov || l.operation) << "the camera and the player's operations are free again";
      if (auto* profile = Profile()) {
        EXPECT_LE(profile->vignette.intensity, 1e-3f);
        EXPECT_FALSE(profile->colorCurves.active);
        EXPECT_FALSE(profile->chromaticAberration.active);
      }
      EXPECT_FLOAT_EQ(LensSize(), sizeBefore) << "the camera's size is back";
      for (auto& b : level->buildingList)
        EXPECT_FALSE(b && !b->isDead() && b->id == kMedalId) << "the medal is destroyed at the end";
      ASSERT_TRUE(yellow);
      EXPECT_FLOAT_EQ(yellow->currentHealth, BuildingSkill5YellowMedal::kStrikeHealth);
      EXPECT_FALSE(yellow->isEffect) << "the yellow bird's flight may end again";
    }
    wasRunning = running;
  }

  std::string dump = "trigger point (" + std::to_string(triggerPoint.x) + ", " + std::to_string(triggerPoint.y) + ")";
  for (auto& [name, d] : inReach) dump += "\n  " + name + " at " + std::to_string(d);
  for (auto& b : blows) dump += "\n  blow at frame " + std::to_string(b.frame) + " on " + b.pig;
  dump += "\n strike frames " + std::to_string(strikeStart) + ".." + std::to_string(strikeEnd);

  ASSERT_GE(strikeStart, 0) << "the strike began";
  ASSERT_GT(strikeEnd, strikeStart) << "and ended" << dump;
  EXPECT_EQ(yellowId, BuildingSkill5YellowMedal::kStrikeBirdId) << "the bird that came near";
  // The layout: three pigs about 5, 12 and 18 units from where the strike began.
  ASSERT_EQ(inReach.size(), 3u) << dump;
  std::vector<float> reach;
  for (auto& [name, d] : inReach) reach.push_back(d);
  std::sort(reach.begin(), reach.end());
  EXPECT_NEAR(reach[0], 5, 0.5) << dump;
  EXPECT_NEAR(reach[1], 12, 0.5) << dump;
  EXPECT_NEAR(reach[2], 18, 0.5) << dump;

  EXPECT_TRUE(lockedThroughout) << "interface, camera and operations locked all through the strike";
  EXPECT_NEAR(darkest, 0.4f, 0.02f) << "the screen darkened";
  EXPECT_FLOAT_EQ(smallestSize, BuildingSkill5YellowMedal::kCloseUpSize) << "the camera closed in";
  EXPECT_TRUE(curves) << "colour curves during the blows";
  EXPECT_TRUE(aberration) << "chromatic aberration during the shake";

  // Each pig struck once, during the strike, the bird on it; each time the one farthest from
  // where the bird stood: first from the trigger point, then from the pig struck before.
  ASSERT_EQ(blows.size(), 3u) << dump;
  EXPECT_EQ(blows[0].pig, "FarPig") << dump;
  EXPECT_EQ(blows[1].pig, "NearPig") << dump;
  EXPECT_EQ(blows[2].pig, "MiddlePig") << dump;
  engine::Vector3 from = triggerPoint;
  for (auto& b : blows) {
    EXPECT_GT(b.frame, strikeStart);
    EXPECT_LT(b.frame, strikeEnd);
    EXPECT_LT(Distance(b.bird, b.pigAt), 0.01f) << "the bird stands on " << b.pig;
    for (auto& [name, at] : b.others)
      EXPECT_LT(Distance(at, from), Distance(b.pigAt, from))
          << name << " stood farther from the bird than " << b.pig << ", which was struck" << dump;
    from = b.pigAt;
  }
  // The pauses after the blows: 0.5 and 0.45 s.
  EXPECT_NEAR(blows[1].frame - blows[0].frame, 30, 1);
  EXPECT_NEAR(blows[2].frame - blows[1].frame, 27, 1);

  // Play went on: the other birds finished the level.
  ASSERT_TRUE(Shown("VictoryBox")) << "level 2:6 is won" << dump;
  EXPECT_TRUE(Level::Static::AreaStatic::allArea[1].levelList[5].isSuccess);
  for (auto& [lvl, line] : logLines) EXPECT_NE(lvl, engine::LogLevel::Error) << line;
}

}  // namespace
