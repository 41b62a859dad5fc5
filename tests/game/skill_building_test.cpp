// Building skills: the upward search for a flying bird and the jump it gives, the two contact
// skills (reverse, fling) with their use per contact, homing and slowing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "Scripts/Skill/Entity/Building/BuildingSkill1Jump.h"
#include "Scripts/Skill/Entity/Building/BuildingSkill2Elastic.h"
#include "Scripts/Skill/Entity/Building/BuildingSkill3Trace.h"
#include "Scripts/Skill/Entity/Building/BuildingSkill4Flick.h"
#include "Scripts/Skill/Entity/Building/BuildingSkill5YellowMedal.h"
#include "Scripts/Skill/Entity/Building/BuildingSkill6SpeedDown.h"
#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "level_body_fixture.h"

namespace {

using namespace Skill::Entity::Building;
using engine::Vector2;
using engine::Vector3;
using Prop::Enum::BirdState;

class BuildingSkills : public testsupport::LevelBodyTest {
 protected:
  // The base fixture is set up first and the layer names are loaded after it. The position in the
  // list is the layer number, so the empty names are needed to put "Bird" at 8 and "IdleBird" at
  // 9.
  void SetUp() override {
    LevelBodyTest::SetUp();
    // Layer 8 is "Bird", as in the project's settings; the jump's search sees only it.
    ASSERT_TRUE(engine::Layers::LoadFromText(
        R"({"layers": ["Default", "", "", "", "", "", "", "", "Bird", "IdleBird"]})", "test settings"));
  }
  // Birds fly on the layer "Bird" here: the jump's upward search sees only that layer.
  Prop::Entity::Bird::DefaultBirdEntity* FlyingBird(Vector2 at, Vector2 velocity = {0, 0}, const char* layer = "Bird") {
    return LevelBodyTest::FlyingBird(at, velocity, 100, layer);
  }
  // Fills in only the object and its body. The other fields of the collision keep their defaults,
  // so this suits handlers that need no more than who was touched.
  static engine::Collision2D ContactWith(engine::GameObject* other) {
    engine::Collision2D c;
    c.gameObject = other;
    c.rigidbody = other->GetComponent<engine::Rigidbody2D>();
    return c;
  }
  // Calls the building's contact handlers directly, in list order and without a physics step. The
  // velocity a test sets just before is thus exactly what the skills see, and what they write is
  // read back unchanged by the simulation.
  static void Touch(Building::Entity::BuildingEntity* b, const engine::Collision2D& c) {
    for (auto& h : b->collisionCallback) h(c);
  }
};

// Each row gives a name, a way to add the skill, and the expected count and cool-down. A count of
// -1 is not used up: the elastic test below still finds -1 after a contact.
TEST_F(BuildingSkills, UseDefaultWritesTheClassCountAndCoolDown) {
  ExpectSkillDefaults(
      {
          {"跳跃", [](engine::GameObject* g) { return g->AddComponent<BuildingSkill1Jump>(); }, 1, 0},
          {"反弹", [](engine::GameObject* g) { return g->AddComponent<BuildingSkill2Elastic>(); }, -1, 0},
          {"追踪", [](engine::GameObject* g) { return g->AddComponent<BuildingSkill3Trace>(); }, 1, 0},
          {"弹开", [](engine::GameObject* g) { return g->AddComponent<BuildingSkill4Flick>(); }, -1, 0},
          {"飞镖黄奖牌", [](engine::GameObject* g) { return g->AddComponent<BuildingSkill5YellowMedal>(); }, -1, 1},
          {"减速", [](engine::GameObject* g) { return g->AddComponent<BuildingSkill6SpeedDown>(); }, -1, 1},
      },
      [this] {
        // Supplies a building as the host object for the skills under test.
        return MakeBuilding({0, 0})->gameObject();
      });
}

// ---------------------------------------------------------------- jump

TEST_F(BuildingSkills, JumpSearchesUpwardOnTheBirdsSideForAFlyingBirdOnly) {
  struct Case {
    const char* what;
    Vector2 bird;
    const char* layer;
    BirdState state;
    bool jumps;
  };
  // sqrt(33.75) is about 5.81. Together with the 1.5 to the side this makes the distance exactly
  // 6, the number the expected jump speed is worked out from.
  const float y6 = std::sqrt(36.0f - 1.5f * 1.5f);  // 6 units from the building's centre
  const Case cases[] = {
      {"over the right-hand line", {1.5f, y6}, "Bird", BirdState::Launch, true},
      {"over the left-hand line", {-1.5f, y6}, "Bird", BirdState::Launch, true},
      {"straight above: the search runs on the left", {0, 5}, "Bird", BirdState::Launch, false},
      {"beyond the search's length", {1.5f, 10.8f}, "Bird", BirdState::Launch, false},
      {"on another layer", {1.5f, y6}, "IdleBird", BirdState::Launch, false},
      {"not in flight", {1.5f, y6}, "Bird", BirdState::End, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* b = MakeBuilding({0, 0});
    auto* skill = Give<BuildingSkill1Jump>(b);
    auto* bird = FlyingBird(c.bird, {0, 0}, c.layer);
    // FlyingBird returns a bird already in flight, so the other state has to be set afterwards and
    // before the first frame runs.
    if (c.state != BirdState::Launch) bird->UpdateState(c.state);
    Frames(2, 0.02);
    if (c.jumps) {
      EXPECT_EQ(skill->count, 0);
      // The speed grows with the distance to the bird: at 6 units it is 15 + 18 = 33. The jump
      // goes straight up, so x stays 0 although the bird is 1.5 to the side.
      EXPECT_NEAR(b->Rigidbody()->velocity().y, 15 + 6 * 3, 1e-3) << "15 + 6 x 3";
      EXPECT_NEAR(b->Rigidbody()->velocity().x, 0, 1e-5);
    } else {
      EXPECT_EQ(skill->count, 1);
      EXPECT_NEAR(b->Rigidbody()->velocity().Magnitude(), 0, 1e-5);
    }
    // Without this, the bird and building of one case would still be there for the next and could
    // set off its search.
    Clear();
  }
}

// ---------------------------------------------------------------- contact skills

TEST_F(BuildingSkills, ElasticReversesTheBodyThatTouchedIt) {
  auto* b = MakeBuilding({0, 0});
  auto* skill = Give<BuildingSkill2Elastic>(b);
  auto* pig = MakePig({1, 0});
  StartAll();
  // Set after StartAll and just before the contact. The skill reverses whatever velocity the body
  // has at that moment, so (8, -2) becomes (-8, 2).
  pig->Rigidbody()->setVelocity({8, -2});
  Touch(b, ContactWith(pig->gameObject()));
  EXPECT_NEAR(pig->Rigidbody()->velocity().x, -8, 1e-5);
  EXPECT_NEAR(pig->Rigidbody()->velocity().y, 2, 1e-5);
  EXPECT_EQ(skill->count, -1);
}

// From (1, 1) to (4, 5) is (3, 4), of length 5, which gives the direction (0.6, 0.8). The result
// (6, 8) is that direction at speed 10. The old velocity (-30, 1) leaves no trace: it is replaced,
// not added to.
TEST_F(BuildingSkills, FlickFlingsTheBodyAwayFromTheCentre) {
  auto* b = MakeBuilding({1, 1});
  Give<BuildingSkill4Flick>(b);
  auto* pig = MakePig({4, 5});
  StartAll();
  pig->Rigidbody()->setVelocity({-30, 1});
  Touch(b, ContactWith(pig->gameObject()));
  EXPECT_NEAR(pig->Rigidbody()->velocity().x, 6, 1e-5);
  EXPECT_NEAR(pig->Rigidbody()->velocity().y, 8, 1e-5);
}

TEST_F(BuildingSkills, EveryContactSpendsAUseEvenWithoutABodyButNotUnderTheDamageLock) {
  for (bool flick : {false, true}) {
    SCOPED_TRACE(flick ? "flick" : "elastic");
    auto* b = MakeBuilding({0, 0}, 100000);
    Skill::Entity::SkillEntity* skill =
        flick ? static_cast<Skill::Entity::SkillEntity*>(Give<BuildingSkill4Flick>(b, false))
              : static_cast<Skill::Entity::SkillEntity*>(Give<BuildingSkill2Elastic>(b, false));
    // A count of 2 is set by hand because the class default of -1 would not go down, and then no
    // spent use could be seen.
    skill->count = 2;
    auto use = Clip();
    skill->useSound = use;
    StartAll();
    // A static body isn't pushed by the balls, so the building is still in place for the second
    // hit.
    b->Rigidbody()->setBodyType(engine::RigidbodyType2D::Static);
    HitWith(b->gameObject(), {3, 0});  // a plain ball: no body, like the ground
    EXPECT_EQ(skill->count, 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), use.get()), 1);
    // The second ball arrives from above under the lock. One use is still left, so an unchanged
    // count means the contact was not passed on, not that the skill had run out.
    common->disableDamage = true;
    HitWith(b->gameObject(), {0, 3});
    EXPECT_EQ(skill->count, 1) << "the lock keeps the contact from the building";
    // The lock is shared by the whole fixture, so it is lifted before the second round of the
    // loop.
    common->disableDamage = false;
    Clear();
  }
}

// The order decides the result. Reverse then fling gives (0, 5); fling then reverse would give (0,
// -5). The fling runs along (0, 2), straight up, at the power of 5 set here.
TEST_F(BuildingSkills, ContactSkillsRunInTheOrderAddedBeforeTheBuildingsOwnDamage) {
  auto* b = MakeBuilding({0, 0});
  Give<BuildingSkill2Elastic>(b);
  Give<BuildingSkill4Flick>(b)->power = 5;
  auto* pig = MakePig({0, 2});
  StartAll();
  pig->Rigidbody()->setVelocity({1, 1});
  Touch(b, ContactWith(pig->gameObject()));
  // Reversed to (-1, -1), then flung: the flick comes last and wins.
  EXPECT_NEAR(pig->Rigidbody()->velocity().x, 0, 1e-5);
  EXPECT_NEAR(pig->Rigidbody()->velocity().y, 5, 1e-5);
}

// ---------------------------------------------------------------- near the bird

TEST_F(BuildingSkills, TraceHomesInForItsTimeThenGravityOne) {
  auto* b = MakeBuilding({0, 0});
  Give<BuildingSkill3Trace>(b)->trackRotation = false;
  // The building follows at 3 units a second, the bird's own speed, so the gap of 2.9 doesn't
  // close and the tracing isn't cut short by contact.
  FlyingBird({0, 2.9f}, {0, 3});  // flying away as fast as the building follows
  Frames(1, 0.02);
  Frames(49, 0.02);  // 1 s traced
  // 50 frames of 0.02 s make 1 s and so 3 units. The tolerance of 0.07 leaves room for one frame
  // of travel, 0.06.
  EXPECT_NEAR(At(b).y, 3 * 1.0f, 0.07f);
  // While it traces, the building has no gravity; otherwise it would sag below its path.
  EXPECT_FLOAT_EQ(b->Rigidbody()->gravityScale(), 0);
  // This brings the total to 160 frames, or 3.2 s, just past the 3 s of tracing.
  Frames(110, 0.02);
  EXPECT_FLOAT_EQ(b->Rigidbody()->gravityScale(), 1) << "after 3 s of tracing";
}

TEST_F(BuildingSkills, SpeedDownSlowsEachBirdOnce) {
  auto* b = MakeBuilding({0, 0});
  auto* skill = Give<BuildingSkill6SpeedDown>(b);
  auto* bird = FlyingBird({-2.5f, 1.5f}, {10, 0});
  Frames(1, 0.02);
  // The bird keeps 0.7 of its speed: 10 becomes 7.
  EXPECT_NEAR(bird->Rigidbody()->velocity().x, 7, 1e-4);
  EXPECT_NEAR(bird->Rigidbody()->velocity().y, 0, 1e-4);
  // Held in reach: another use after the cool-down, and the same bird is left alone.
  bird->Rigidbody()->setVelocity({0, 0});
  // 55 frames are 1.1 s, longer than the 1 s cool-down, so the skill can be used again while the
  // bird hangs still within reach.
  Frames(55, 0.02);
  bird->Rigidbody()->setVelocity({10, 0});
  Frames(1, 0.02);
  // A second slowing would give 7 here. The skill remembers the last bird it slowed in
  // currentTriggerBird and leaves that one alone.
  EXPECT_NEAR(bird->Rigidbody()->velocity().x, 10, 1e-4);
  EXPECT_EQ(skill->currentTriggerBird.get(), bird);
}

}  // namespace
