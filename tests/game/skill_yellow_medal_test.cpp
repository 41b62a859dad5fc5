// The yellow medal: the boost of an ordinary bird, and the strike of the bird with id 2 (its
// order, pauses, reach, camera and screen effects), with everything given back at its end and
// when the medal, the bird or the level goes away in the middle of it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "Scripts/Level/Static/CameraManager.h"
#include "Scripts/Skill/Entity/Building/BuildingSkill5YellowMedal.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StageCamera.h"
#include "engine/render/TrailRenderer.h"
#include "level_body_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Skill::Entity::Building::BuildingSkill5YellowMedal;

constexpr float kSize = 6;  // the camera's lens size before any strike

class YellowMedal : public testsupport::LevelBodyTest {
 protected:
  void SetUp() override {
    LevelBodyTest::SetUp();
    Rig();
  }
  // The level camera with its confiner, the two stage cameras and the post-processing volume.
  void Rig() {
    engine::GameObject* vcObj = engine::GameObject::Create("VirtualCamera");
    vc = vcObj->AddComponent<engine::VirtualCamera>();
    vc->lens.orthographicSize = kSize;
    confiner = vcObj->AddComponent<engine::CameraConfiner>();
    confiner->shape = engine::ConfinerShape::Rect({-30, -20}, {30, 20});
    engine::GameObject* camObj = engine::GameObject::Create("CameraManager");
    camera = camObj->AddComponent<Level::Static::CameraManager>();
    camera->virtualCamera = vc;
    camera->virtualCameraConfine = confiner;
    stage = engine::GameObject::Create("StageCamera")->AddComponent<engine::StageCamera>();
    top = engine::GameObject::Create("TopStageCamera")->AddComponent<engine::StageCamera>();
    top->setLayer(engine::StageCamera::Layer::Top);
    camera->stageCamera = stage;
    camera->topStageCamera = top;
    volume = engine::GameObject::Create("Volume")->AddComponent<engine::Volume>();
    camera->volume = volume;
  }

  // The medal building at `at`, held in place.
  BuildingSkill5YellowMedal* Medal(Vector2 at, float health = 100) {
    auto* b = MakeBuilding(at, health);
    b->GetComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Static);
    auto* s = b->gameObject()->AddComponent<BuildingSkill5YellowMedal>();
    s->useDefault = true;
    s->effectPrefab = Template("BoostEffect", "[]");
    s->yellowEffectPrefab = Template("StrikeEffect", "[]");
    s->yellowLightningEffectPrefab = Template("LightningEffect", "[]");
    level->AddBuilding(b);
    return s;
  }
  Pig::Entity::PigEntity* StillPig(Vector2 at, float health = 1000) {
    auto* p = MakePig(at, health);
    p->GetComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Static);
    return p;
  }
  Building::Entity::BuildingEntity* StillBuilding(Vector2 at, float health = 1000) {
    auto* b = MakeBuilding(at, health);
    b->GetComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Static);
    level->AddBuilding(b);
    return b;
  }
  // Starts what was made, registers the pigs and puts a bird of `id` in flight at `at`.
  Prop::Entity::Bird::DefaultBirdEntity* Fly(int id, Vector2 at, Vector2 velocity = {0, 0}) {
    auto* bird = MakeBird(at);
    bird->id = id;
    bird->gameObject()->AddComponent<engine::SpriteRenderer>();
    bird->gameObject()->AddComponent<engine::TrailRenderer>();
    StartAll();
    for (auto& go : engine::World::Get().objects())
      if (auto* p = go->GetComponent<Pig::Entity::PigEntity>(); p && !go->isTemplate()) level->AddPig(p);
    bird->isEffect = true;
    PutInFlight(bird, velocity);
    return bird;
  }
  void ExpectRestored(Prop::Entity::BirdEntity* bird) {
    EXPECT_FALSE(BuildingSkill5YellowMedal::StrikeRunning());
    EXPECT_TRUE(stage->enabled());
    EXPECT_TRUE(top->enabled());
    EXPECT_FALSE(camera->disabledDrag);
    EXPECT_FALSE(camera->disabledFOV);
    EXPECT_FALSE(common->disableOperation);
    EXPECT_FLOAT_EQ(vc->lens.orthographicSize, kSize);
    auto b = confiner->bounds();
    ASSERT_TRUE(b.has_value()) << "the confining shape is back";
    EXPECT_FLOAT_EQ(b->min.x, -30);
    EXPECT_FLOAT_EQ(b->max.y, 20);
    EXPECT_NEAR(volume->profile.vignette.intensity, 0, 0.02f);
    EXPECT_FALSE(volume->profile.colorCurves.active);
    EXPECT_FALSE(volume->profile.chromaticAberration.active);
    if (!bird) return;
    EXPECT_EQ(bird->Rigidbody()->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(bird->isEffect);
    EXPECT_NEAR(bird->GetComponent<engine::SpriteRenderer>()->material.GetFloat("_DissolveValue"), 0, 1e-3);
    EXPECT_TRUE(bird->GetComponent<engine::TrailRenderer>()->enabled()) << "the trail is switched on";
  }
  // Runs frames until no strike runs (or `seconds` have passed).
  void RunStrike(float seconds = 40) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f) && (BuildingSkill5YellowMedal::StrikeRunning() || i < 2); ++i)
      Frames(1, 0.02);
    Frames(1, 0.02);  // the medal's destruction at the end of the last frame
  }
  static int Copies(const std::string& name) {
    int n = 0;
    for (auto& go : engine::World::Get().objects())
      if (!go->destroyed() && !go->isTemplate() && go->name.rfind(name, 0) == 0) ++n;
    return n;
  }

  engine::Ref<engine::VirtualCamera> vc;
  engine::Ref<engine::CameraConfiner> confiner;
  engine::Ref<Level::Static::CameraManager> camera;
  engine::Ref<engine::StageCamera> stage, top;
  engine::Ref<engine::Volume> volume;
};

TEST_F(YellowMedal, AnOrdinaryBirdIsThrownOnwardOnce) {
  Medal({0, 0});
  auto* bird = Fly(1, {-2.5f, 1.5f}, {10, 0});
  Frames(1, 0.02);
  EXPECT_NEAR(bird->Rigidbody()->velocity().x, 15, 1e-4);
  EXPECT_NEAR(bird->Rigidbody()->velocity().y, 0, 1e-4);
  EXPECT_EQ(Copies("BoostEffect"), 1);
  EXPECT_FALSE(BuildingSkill5YellowMedal::StrikeRunning());
  EXPECT_EQ(log.Count("黄奖牌飞镖打击"), 0) << "a boost is no strike in the developer log";
  // Held in reach past the cool-down: not boosted again.
  bird->Rigidbody()->setVelocity({0, 0});
  Frames(60, 0.02);
  EXPECT_NEAR(bird->Rigidbody()->velocity().Magnitude(), 0, 1e-4);
  EXPECT_EQ(Copies("BoostEffect"), 1);
}

TEST_F(YellowMedal, PausesShortenByAStepDownToTheFloor) {
  std::vector<float> pauses;
  float p = BuildingSkill5YellowMedal::kFirstPause;
  for (int i = 0; i < 12; ++i) {
    pauses.push_back(p);
    p = BuildingSkill5YellowMedal::NextPause(p);
  }
  const float expected[] = {0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f, 0.1f, 0.1f, 0.1f};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(pauses[i], expected[i], 1e-5) << i;
  EXPECT_LE(pauses[8], 0.1f) << "the ninth is at the floor and stays";
  EXPECT_EQ(pauses[11], pauses[8]);
}

// Only a strictly farther pig takes the lead: of equally far pigs the first wins, and a pig
// exactly where the bird is never does.
TEST_F(YellowMedal, TheFarthestPigIsTheFirstOfTheEquallyFarAndNeverOneAtTheBird) {
  struct Case {
    const char* what;
    std::vector<Vector2> pigs;
    int chosen;  // index into pigs, -1 for none
  };
  for (const Case& c : {Case{"farthest wins", {{1, 0}, {0, 4}, {2, 2}}, 1},
                        Case{"equally far: the first", {{3, 0}, {0, 3}, {-3, 0}}, 0},
                        Case{"equally far after a nearer one", {{1, 0}, {0, -3}, {3, 0}}, 1},
                        Case{"only a pig at the bird", {{0, 0}}, -1}, Case{"no pig", {}, -1}}) {
    SCOPED_TRACE(c.what);
    std::vector<BuildingSkill5YellowMedal::PigRef> refs;
    for (Vector2 at : c.pigs) refs.emplace_back(StillPig(at));
    auto best = BuildingSkill5YellowMedal::FarthestPig(refs, {0, 0, 0});
    if (c.chosen < 0) EXPECT_FALSE(best);
    else EXPECT_EQ(best.get(), refs[static_cast<size_t>(c.chosen)].get());
    Clear();
  }
}

TEST_F(YellowMedal, StrikeHitsFarthestFirstWithShorteningPausesAndGivesEverythingBack) {
  auto* medal = Medal({0, 0});
  engine::Ref<engine::GameObject> medalObj = medal->gameObject();
  // 5, 12 and 18 units from where the bird will be; from the first pig struck the one 12 away
  // is the farther of the two others.
  auto* near = StillPig({2, 5});
  auto* mid = StillPig({2, -12});
  auto* far = StillPig({20, 0});
  auto* wood = StillBuilding({-10, 3});
  auto* bird = Fly(2, {2, 0});
  std::map<Pig::Entity::PigEntity*, double> struck;
  double usedAt = -1;
  bool sawDark = false, sawCloseUp = false, sawLocked = false, sawCurves = false, sawAberration = false;
  for (int i = 0; i < 800 && (i < 2 || BuildingSkill5YellowMedal::StrikeRunning()); ++i) {
    Frames(1, 0.02);
    const double now = engine::Time::timeAsDouble();
    if (usedAt < 0 && BuildingSkill5YellowMedal::StrikeRunning()) usedAt = now;
    for (auto* p : {near, mid, far})
      if (!struck.count(p) && p->currentHealth <= 500) struck[p] = now;
    sawDark |= volume->profile.vignette.intensity > 0.39f;
    sawCloseUp |= vc->lens.orthographicSize == 4;
    sawLocked |= !stage->enabled() && !top->enabled() && camera->disabledDrag && common->disableOperation;
    sawCurves |= volume->profile.colorCurves.active;
    sawAberration |= volume->profile.chromaticAberration.active &&
                     std::fabs(volume->profile.chromaticAberration.intensity - 0.5f) < 1e-4;
    if (BuildingSkill5YellowMedal::StrikeRunning() && struck.size() < 3)
      EXPECT_TRUE(bird->isEffect) << "the flight does not end meanwhile";
  }
  Frames(1, 0.02);
  ASSERT_EQ(struck.size(), 3u);
  EXPECT_LT(struck[far], struck[mid]);
  EXPECT_LT(struck[mid], struck[near]);
  // Darkening 1 s, flash 1 s, zoom back 0.5 s, pause 0.1 s.
  EXPECT_NEAR(struck[far] - usedAt, 2.6, 0.05);
  EXPECT_NEAR(struck[mid] - struck[far], 0.5, 0.021);
  EXPECT_NEAR(struck[near] - struck[mid], 0.45, 0.021);
  for (auto* p : {near, mid, far}) EXPECT_FLOAT_EQ(p->currentHealth, 500);
  EXPECT_FLOAT_EQ(wood->currentHealth, 1000 - 10 * 20) << "ten passes of 20";
  EXPECT_EQ(Copies("StrikeEffect"), 10);
  EXPECT_EQ(Copies("LightningEffect"), 1);
  EXPECT_TRUE(sawDark && sawCloseUp && sawLocked && sawCurves && sawAberration);
  EXPECT_FALSE(medalObj) << "the medal building goes at the end";
  ExpectRestored(bird);
  EXPECT_FLOAT_EQ(bird->maxHealth, 99999);
  EXPECT_FLOAT_EQ(bird->currentHealth, 99999);
  EXPECT_NEAR(bird->transform()->position().x, 2, 1e-3) << "back where the strike began";
  EXPECT_NEAR(bird->Rigidbody()->velocity().Magnitude(), 0, 1e-3);
}

TEST_F(YellowMedal, TheTrailGoesOffForTheFlashAndOnFromTheZoomBackThoughItWasOff) {
  Medal({0, 0});
  StillPig({2, 6});
  StillPig({2, -9});
  auto* bird = Fly(2, {2, 0});
  engine::TrailRenderer* trail = bird->GetComponent<engine::TrailRenderer>();
  trail->setEnabled(false);  // as the bird's template has it until its own skill is used
  Frames(1 + 75, 0.02);      // 1.5 s after the use: the flash
  ASSERT_TRUE(BuildingSkill5YellowMedal::StrikeRunning());
  EXPECT_FALSE(trail->enabled());
  Frames(40, 0.02);  // 2.3 s: the zoom back
  EXPECT_TRUE(trail->enabled()) << "it draws the bird's jumps from pig to pig";
  RunStrike();
  EXPECT_TRUE(trail->enabled());
}

TEST_F(YellowMedal, ReachIsInclusiveForPigsAndBuildings) {
  Medal({0, 0});
  auto* atReach = StillPig({22, 0});
  auto* beyond = StillPig({2, 20.01f});
  auto* buildingAt = StillBuilding({2, -20});
  auto* buildingBeyond = StillBuilding({-18.01f, 0});
  Fly(2, {2, 0});
  RunStrike();
  EXPECT_FLOAT_EQ(atReach->currentHealth, 500);
  EXPECT_FLOAT_EQ(beyond->currentHealth, 1000);
  EXPECT_FLOAT_EQ(buildingAt->currentHealth, 800);
  EXPECT_FLOAT_EQ(buildingBeyond->currentHealth, 1000);
}

TEST_F(YellowMedal, NoPigInReachGoesStraightToTheReturn) {
  Medal({0, 0});
  auto* bird = Fly(2, {2, 0});
  RunStrike();
  ExpectRestored(bird);
  EXPECT_FLOAT_EQ(bird->currentHealth, 99999);
}

TEST_F(YellowMedal, AtMostTwoHundredBlows) {
  Medal({0, 0});
  std::vector<Pig::Entity::PigEntity*> pigs;
  for (int i = 0; i < 250; ++i) {
    const float a = 0.1f * i, r = 2 + 17.0f * (i % 50) / 50;
    pigs.push_back(StillPig({2 + r * std::cos(a), r * std::sin(a)}));
  }
  auto* bird = Fly(2, {2, 0});
  RunStrike(60);
  int hit = 0;
  for (auto* p : pigs) hit += p->currentHealth < 1000;
  EXPECT_EQ(hit, 200);
  ExpectRestored(bird);
}

// The medal, the bird or the whole level taken away part way through.
TEST_F(YellowMedal, EverythingComesBackWhenTheStrikeIsCutShort) {
  enum class Gone { Medal, Bird, Level };
  struct Case {
    const char* what;
    Gone gone;
    float after;  // seconds after the use
  };
  const Case cases[] = {
      {"medal during the darkening", Gone::Medal, 0.5f},  {"medal in the flash", Gone::Medal, 1.5f},
      {"medal in the zoom back", Gone::Medal, 2.3f},      {"medal between blows", Gone::Medal, 3.0f},
      {"medal in the building blows", Gone::Medal, 5.5f}, {"bird in the flash", Gone::Bird, 1.5f},
      {"bird between blows", Gone::Bird, 3.0f},           {"everything at once", Gone::Level, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* medal = Medal({0, 0});
    engine::Ref<engine::GameObject> medalObj = medal->gameObject();
    StillPig({2, 6});
    StillPig({2, -9});
    StillPig({12, 0});
    auto* bird = Fly(2, {2, 0});
    engine::Ref<Prop::Entity::BirdEntity> birdRef = bird;
    Frames(1 + static_cast<int>(c.after / 0.02f), 0.02);
    ASSERT_TRUE(BuildingSkill5YellowMedal::StrikeRunning());
    switch (c.gone) {
      case Gone::Medal:
        engine::Destroy(medalObj.get());
        break;
      case Gone::Bird:
        bird->Death();
        break;
      case Gone::Level:
        for (auto& go : engine::World::Get().objects())
          if (!go->isTemplate() && go.get() != common->gameObject() && go.get() != level->gameObject() &&
              go.get() != slingshotCenter && go.get() != camera->gameObject() && go.get() != vc->gameObject() &&
              go.get() != stage->gameObject() && go.get() != top->gameObject() && go.get() != volume->gameObject())
            engine::Destroy(go.get());
        break;
    }
    if (c.gone == Gone::Bird) RunStrike();
    else Frames(2, 0.02);
    EXPECT_FALSE(medalObj) << "the medal is gone by now";
    ExpectRestored(birdRef.get());
    Clear();  // the camera rig goes too
    Rig();
  }
}

TEST_F(YellowMedal, TheSceneGoingAwayMidStrikeIsSafe) {
  Medal({0, 0});
  StillPig({2, 6});
  Fly(2, {2, 0});
  Frames(100, 0.02);
  ASSERT_TRUE(BuildingSkill5YellowMedal::StrikeRunning());
  // The camera manager and the flags may go before the medal: nothing is left to give back to.
  for (auto& go : engine::World::Get().objects()) engine::Destroy(go.get());
  Frames(1, 0.02);
  EXPECT_FALSE(BuildingSkill5YellowMedal::StrikeRunning());
}

TEST_F(YellowMedal, OneStrikeAtATimeTheOtherMedalWaits) {
  auto* first = Medal({0, 0});
  auto* second = Medal({4, 0}, 1000);  // outlives the first strike's ten passes of 20
  engine::Ref<BuildingSkill5YellowMedal> secondRef = second;
  auto* pig = StillPig({2, 8}, 2000);
  auto* bird = Fly(2, {2, 0});
  Frames(2, 0.02);
  ASSERT_TRUE(BuildingSkill5YellowMedal::StrikeRunning());
  EXPECT_EQ(first->currentTriggerBird.get(), bird);
  EXPECT_EQ(second->currentTriggerBird.get(), nullptr) << "left alone while the first strikes";
  EXPECT_EQ(log.Count("{Skill} 黄奖牌飞镖打击"), 1) << "the developer log names the strike that runs only";
  engine::Ref<BuildingSkill5YellowMedal> firstRef = first;
  for (int i = 0; i < 400 && firstRef; ++i) Frames(1, 0.02);
  EXPECT_FLOAT_EQ(pig->currentHealth, 1500) << "one blow from the first strike";
  // The bird ends its flight by the stop rule meanwhile; sent on again, it is still in reach.
  PutInFlight(bird);
  bird->isEffect = true;
  // The bird, back where it began and near the second medal, gets that one's strike next.
  for (int i = 0; i < 60 && !BuildingSkill5YellowMedal::StrikeRunning(); ++i) Frames(1, 0.02);  // its cool-down
  EXPECT_EQ(second->currentTriggerBird.get(), bird);
  RunStrike();
  EXPECT_EQ(log.Count("{Skill} 黄奖牌飞镖打击"), 2);
  EXPECT_FLOAT_EQ(pig->currentHealth, 1000);
  EXPECT_FALSE(secondRef);
  ExpectRestored(bird);
}

}  // namespace
