// Bodies: the health rule (filters, clamp, hurt effect, log, sprite, death), contact damage and
// the damage lock, death and its score, pigs, buildings, the level edge and strengthening.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Scripts/Building/Entity/BuildingStrengthenEntity.h"
#include "Scripts/Level/Entity/Score/ScoreEffectEntity.h"
#include "Scripts/Level/Entity/Score/ScoreEntity.h"
#include "Scripts/Prop/Controller/BirdEdgeController.h"
#include "Scripts/Slingshot/Controller/SlingshotLineController.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level_body_fixture.h"

namespace {

using Building::Enum::BuildingType;
using engine::Vector2;
using engine::Vector3;
using Level::Enum::DamageType;
using Prop::Enum::BirdState;

class LevelBodies : public testsupport::LevelBodyTest {};

// ---------------------------------------------------------------- the health rule

enum class Kind { Pig, Wooden, ExplosionProof, HeldBird, FreeBird };

struct HealthCase {
  const char* what;
  Kind kind;
  float start;  // current health (of 100) before the change
  float change;
  DamageType type;
  float expected;
  bool dies;
  int hurtEffects;
  const char* log;  // the health line, or "" for none
};

TEST_F(LevelBodies, HealthChangesAreFilteredClampedLoggedAndKillAtZero) {
  const HealthCase cases[] = {
      {"damage", Kind::Pig, 100, -60, DamageType::Default, 40, false, 1, "Pig血量40.0(-60.0)"},
      {"heal up to the maximum", Kind::Pig, 40, 100, DamageType::Default, 100, false, 0, "Pig血量100.0(+100.0)"},
      {"overkill leaves exactly 0", Kind::Pig, 100, -500, DamageType::Default, 0, true, 1, "Pig血量0.0(-500.0)"},
      {"explosion on explosion-proof", Kind::ExplosionProof, 100, -500, DamageType::Explosion, 100, false, 0,
       "Building血量100.0(+0.0)"},
      {"plain damage on explosion-proof", Kind::ExplosionProof, 100, -500, DamageType::Default, 0, true, 1,
       "Building血量0.0(-500.0)"},
      {"heal on explosion-proof", Kind::ExplosionProof, 50, 20, DamageType::Default, 70, false, 0,
       "Building血量70.0(+20.0)"},
      {"explosion on wood", Kind::Wooden, 100, -30, DamageType::Explosion, 70, false, 1, "Building血量70.0(-30.0)"},
      {"held bird keeps 1", Kind::HeldBird, 100, -500, DamageType::Default, 1, false, 1, "Bird血量1.0(-99.0)"},
      {"held bird is healed normally", Kind::HeldBird, 50, 60, DamageType::Default, 100, false, 0,
       "Bird血量100.0(+60.0)"},
      {"held bird takes a small hit", Kind::HeldBird, 100, -30, DamageType::Default, 70, false, 1,
       "Bird血量70.0(-30.0)"},
      {"bird not held dies", Kind::FreeBird, 100, -500, DamageType::Default, 0, true, 1, "Bird血量0.0(-500.0)"},
      {"dead body ignores changes", Kind::Pig, 0, 50, DamageType::Default, 0, false, 0, ""},
  };
  // The template needs no components, as its clones are just counted by name. A clone is expected
  // only where health is really lost, so not for a heal or a filtered explosion.
  engine::GameObject* hurt = Template("Hurt", "[]");
  ASSERT_NE(hurt, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Level::Entity::Score::BaseBody* body = nullptr;
    switch (c.kind) {
      case Kind::Pig:
        body = MakePig({0, 0});
        break;
      case Kind::Wooden:
        body = MakeBuilding({0, 0}, 100, BuildingType::Wooden);
        break;
      case Kind::ExplosionProof:
        body = MakeBuilding({0, 0}, 100, BuildingType::ExplosionProof);
        break;
      case Kind::HeldBird:
      case Kind::FreeBird:
        body = MakeBird({0, 0});
        break;
    }
    body->reduceHealthEffectPrefab = hurt;
    // Taken before the change, because the body may be destroyed by the end of the row. The
    // reference then turns false, while the plain `body` pointer must no longer be used.
    engine::Ref<engine::GameObject> obj = body->gameObject();
    StartAll();
    // Both kinds of bird are the level's current bird in the same state and differ only in the
    // hold flag. The rule that keeps 1 health must therefore depend on the flag, not on the state.
    if (c.kind == Kind::HeldBird || c.kind == Kind::FreeBird) {
      auto* bird = static_cast<Prop::Entity::BirdEntity*>(body);
      level->currentBirdObj = obj.get();
      level->currentBirdEntity = bird;
      bird->UpdateState(BirdState::Preparation);
      level->holdSlingshot = c.kind == Kind::HeldBird;
    }
    // Set after the start, because a body takes its full health when it starts and would overwrite
    // the row's value.
    body->currentHealth = c.start;
    logLines.clear();
    // The effects are counted as a difference, so clones left from an earlier moment don't matter.
    const int before = CountObjects("Hurt(Clone)");
    body->ChangeHealth(c.change, c.type);
    EXPECT_FLOAT_EQ(body->currentHealth, c.expected);
    EXPECT_EQ(body->isDead(), c.dies);
    EXPECT_EQ(CountObjects("Hurt(Clone)") - before, c.hurtEffects);
    if (*c.log) {
      EXPECT_EQ(LogCount(c.log), 1);
    } else {
      // Searches for the word that every expected health line contains, so a line with any numbers
      // would be found.
      EXPECT_EQ(LogCount("血量"), 0);
    }
    StartAll();
    EXPECT_EQ(static_cast<bool>(obj), !c.dies) << "a dead body is gone at the end of the frame";
    level->holdSlingshot = false;
    Clear();
  }
}

// ---------------------------------------------------------------- health sprites

TEST_F(LevelBodies, HealthSpriteFollowsTheFractionOfHealth) {
  struct Row {
    float fraction;
    int sprite;
  };
  // With four sprites each covers a quarter of the health, and a boundary belongs to the more
  // damaged one: 0.75 already shows sprite 1 and 0.25 sprite 3. At 0 the index stays at 3, the
  // last sprite, instead of running on to 4.
  const Row rows[] = {{1, 0}, {0.75f, 1}, {0.5f, 2}, {0.3f, 2}, {0.25f, 3}, {0, 3}};
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (int i = 0; i < 4; ++i) sprites.push_back(engine::Sprite::Solid(2, 2, engine::Color(0.2f * i, 0, 0)));
  for (const auto& r : rows) {
    SCOPED_TRACE(r.fraction);
    EXPECT_EQ(Level::Entity::Score::BaseBody::HealthSpriteIndex(r.fraction, 4), r.sprite);
    auto* pig = MakePig({0, 0});
    auto* renderer = pig->gameObject()->AddComponent<engine::SpriteRenderer>();
    pig->imgList = sprites;
    StartAll();
    // Starting from 100, the change leaves the wanted fraction: 0.3 gives -70 and so 30 health.
    // For fraction 0 the body dies, but its renderer can still be read because no frame has run
    // since.
    pig->ChangeHealth(100 * r.fraction - 100);
    EXPECT_EQ(renderer->sprite, sprites[static_cast<size_t>(r.sprite)]);
    Clear();
  }
}

TEST_F(LevelBodies, HealthSpriteStepEndsForAnyMaximum) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Values that no comparison can place still need an index within the list: NaN and minus
  // infinity give the last sprite, plus infinity the first. With no sprites at all the result is
  // -1.
  EXPECT_EQ(Level::Entity::Score::BaseBody::HealthSpriteIndex(nan, 4), 3);
  EXPECT_EQ(Level::Entity::Score::BaseBody::HealthSpriteIndex(-inf, 4), 3);
  EXPECT_EQ(Level::Entity::Score::BaseBody::HealthSpriteIndex(inf, 4), 0);
  EXPECT_EQ(Level::Entity::Score::BaseBody::HealthSpriteIndex(0.5f, 0), -1);

  // A body whose maximum is 0 or less: the change still ends, at the last sprite.
  auto* pig = MakePig({0, 0}, -5);
  auto* renderer = pig->gameObject()->AddComponent<engine::SpriteRenderer>();
  auto last = engine::Sprite::Solid(2, 2, engine::Color(1, 1, 1));
  pig->imgList = {engine::Sprite::Solid(2, 2, engine::Color(0, 0, 0)), last};
  StartAll();
  // A body at 0 health ignores changes, so this one is given 10 by hand. It is dead after losing
  // 1, since a maximum of -5 leaves no room for positive health.
  pig->currentHealth = 10;
  pig->ChangeHealth(-1);
  EXPECT_EQ(renderer->sprite, last);
  EXPECT_TRUE(pig->isDead());
}

TEST_F(LevelBodies, EmptySpriteListKeepsTheSprite) {
  auto* pig = MakePig({0, 0});
  auto* renderer = pig->gameObject()->AddComponent<engine::SpriteRenderer>();
  auto own = engine::Sprite::Solid(2, 2, engine::Color(1, 0, 0));
  renderer->sprite = own;
  StartAll();
  // For an empty list the sprite index is -1, which must not be used to read the list. The
  // renderer keeps the sprite it had.
  pig->ChangeHealth(-50);
  EXPECT_EQ(renderer->sprite, own);
}

// ---------------------------------------------------------------- contacts

TEST_F(LevelBodies, ContactsCostTenPerUnitFromOneUp) {
  struct Row {
    float speed;
    float damage;
  };
  // The threshold isn't subtracted: 0.99 costs nothing, while 1.0 costs the full 10 and 3.0 costs
  // 30.
  const Row rows[] = {{0.99f, 0}, {1.0f, 10}, {3.0f, 30}};
  for (bool building : {false, true}) {
    for (const auto& r : rows) {
      SCOPED_TRACE((building ? "building at " : "pig at ") + std::to_string(r.speed));
      // Both arms are cast because a conditional expression needs one common type, and the two
      // entity pointers don't convert to each other.
      Level::Entity::Score::BaseBody* body = building
                                                 ? static_cast<Level::Entity::Score::BaseBody*>(MakeBuilding({0, 0}))
                                                 : static_cast<Level::Entity::Score::BaseBody*>(MakePig({0, 0}));
      auto hit = Clip();
      if (auto* pig = dynamic_cast<Pig::Entity::PigEntity*>(body)) pig->collisionSoundList = {hit};
      if (auto* b = dynamic_cast<Building::Entity::BuildingEntity*>(body)) b->collisionSoundList = {hit};
      StartAll();
      // Cleared after the start so that only the sounds of the hit are counted. The collision
      // sound goes with the damage: a contact too slow to hurt is silent.
      sounds.clear();
      HitWith(body->gameObject(), {r.speed, 0});
      EXPECT_NEAR(body->currentHealth, 100 - r.damage, 1e-3);
      EXPECT_EQ(std::count(sounds.begin(), sounds.end(), hit.get()), r.damage > 0 ? 1 : 0);
      Clear();
    }
  }
}

TEST_F(LevelBodies, DamageLockStopsEveryBodysContactsButNotTheEdge) {
  for (bool locked : {true, false}) {
    SCOPED_TRACE(locked ? "locked" : "unlocked");
    common->disableDamage = locked;
    // The three bodies stand ten units apart so that they don't touch one another and each takes
    // only its own hit.
    auto* pig = MakePig({0, 0});
    auto* building = MakeBuilding({0, 10});
    int callbacks = 0;
    building->collisionCallback.push_back([&](const engine::Collision2D&) { ++callbacks; });
    auto* bird = MakeBird({0, 20});
    StartAll();
    PutInFlight(bird);
    bird->isEffect = true;
    HitWith(pig->gameObject(), {5, 0});
    HitWith(building->gameObject(), {5, 0});
    HitWith(bird->gameObject(), {5, 0});
    // A hit at speed 5 costs 5 * 10 = 50 of the 100 health. Under the lock the building's
    // callbacks and the bird's collision flag stay untouched as well, not just the health.
    EXPECT_FLOAT_EQ(pig->currentHealth, locked ? 100 : 50);
    EXPECT_FLOAT_EQ(building->currentHealth, locked ? 100 : 50);
    EXPECT_EQ(callbacks, locked ? 0 : 1);
    EXPECT_EQ(bird->isCollision, !locked);

    // The edge acts whatever the lock says.
    engine::GameObject* edge = engine::GameObject::Create("Edge");
    edge->transform()->setPosition({30, 0, 0});
    edge->AddComponent<engine::BoxCollider2D>()->setSize({1, 10});
    edge->AddComponent<Prop::Controller::BirdEdgeController>();
    engine::Ref<engine::GameObject> pigObj = pig->gameObject();
    // The pig starts 2 units from the middle of the edge and moves at 5 units a second. Forty
    // frames of 0.02 s are 0.8 s, or 4 units of travel, which is enough to reach it.
    pig->transform()->setPosition({28, 0, 0});
    pig->Rigidbody()->setVelocity({5, 0});
    Frames(40, 0.02);
    EXPECT_FALSE(pigObj) << "a pig that reaches the edge dies";

    Clear();
  }
}

TEST_F(LevelBodies, EdgeRemovesFlyingAndRestingBirdsAndEveryPig) {
  // `state` has a meaning for birds only; the pig and building rows just fill it in.
  struct Row {
    const char* what;
    int kind;  // 0 bird, 1 pig, 2 building
    BirdState state;
    bool dies;
  };
  const Row rows[] = {
      {"bird in flight", 0, BirdState::Launch, true},
      {"bird at rest", 0, BirdState::End, true},
      {"waiting bird", 0, BirdState::Idle, false},
      {"bird on the slingshot", 0, BirdState::Preparation, false},
      {"pig", 1, BirdState::Idle, true},
      {"building", 2, BirdState::Idle, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Level::Entity::Score::BaseBody* body = nullptr;
    if (r.kind == 0) {
      auto* bird = MakeBird({0, 0});
      bird->stateType = r.state;
      body = bird;
    } else if (r.kind == 1) {
      body = MakePig({0, 0});
      // The pig is put on the level's list so that the check after the loop shows that a death at
      // the edge takes it off again.
      level->pigList.push_back(static_cast<Pig::Entity::PigEntity*>(body));
    } else {
      body = MakeBuilding({0, 0});
    }
    StartAll();
    level->birdLastInfoStruct.killPigCount = 0;
    engine::Ref<engine::GameObject> obj = body->gameObject();
    // Called directly, without a contact: the test is about which objects the edge removes.
    // Destroyed objects are still there until the frame ends, hence the StartAll before the
    // checks.
    Prop::Controller::BirdEdgeController::HandleObject(obj.get());
    StartAll();
    EXPECT_EQ(!obj, r.dies);
    EXPECT_EQ(level->birdLastInfoStruct.killPigCount, r.kind == 1 ? 1 : 0);
    Clear();
  }
  EXPECT_TRUE(level->pigList.empty());
}

// ---------------------------------------------------------------- death

TEST_F(LevelBodies, DeathRunsOnceAndPaysOnce) {
  auto* record = Template("Score", R"([{"class": "Level.Entity.Score.ScoreEntity", "fields": {"value": 100}}])")
                     ->GetComponent<Level::Entity::Score::ScoreEntity>();
  ASSERT_NE(record, nullptr);
  common->scoreEffectPrefab =
      Template("ScorePicture", R"([{"class": "SpriteRenderer"}, {"class": "Level.Entity.Score.ScoreEffectEntity"}])");
  common->boomSmokePrefab = Template("Smoke", "[]");

  struct Row {
    const char* what;
    bool doubleScore;
    float paid;
  };
  const Row rows[] = {
      {"Death twice", false, 100},
      {"the edge and a killing hit in one frame", false, 100},
      {"a change after Death", false, 100},
      {"double score", true, 200},
  };
  // The index selects the action in the switch below, so rows and cases must keep the same order.
  // The last two rows share an action and differ only in the double score.
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.what);
    common->doubleScore = r.doubleScore;
    level->score = 0;
    level->birdLastInfoStruct = {};
    auto* pig = MakePig({0, 0});
    pig->score = record;
    level->pigList.push_back(pig);
    StartAll();
    // The score is assigned from the shared template, and the start must replace it with a copy
    // belonging to this pig.
    ASSERT_NE(pig->score.get(), record) << "the body keeps a record of its own";
    // Smoke is counted as a difference from here. The score pictures can be counted outright,
    // because each row waits until its own picture has gone.
    const int smokes = CountObjects("Smoke(Clone)");
    switch (i) {
      case 0:
        pig->Death();
        pig->Death();
        break;
      case 1:
        // The edge kills the pig first, so the -500 meets a body that is already dead but not yet
        // removed. It must not pay, count the kill or make smoke again.
        Prop::Controller::BirdEdgeController::HandleObject(pig->gameObject());
        pig->ChangeHealth(-500);
        break;
      case 2:
      case 3:
        pig->Death();
        pig->ChangeHealth(-500);
        break;
    }
    EXPECT_FLOAT_EQ(level->score, r.paid);
    EXPECT_EQ(level->birdLastInfoStruct.killPigCount, 1);
    EXPECT_TRUE(level->pigList.empty());
    EXPECT_EQ(CountObjects("ScorePicture(Clone)"), 1);
    EXPECT_EQ(CountObjects("Smoke(Clone)") - smokes, 1);
    // 130 frames of 1/60 s are about 2.17 s, just past that lifetime.
    Frames(130, 1.0 / 60);  // the picture lives 2 s
    EXPECT_EQ(CountObjects("ScorePicture(Clone)"), 0);
  }
}

TEST_F(LevelBodies, ScorePictureRisesHalfAUnitFadesAndGoes) {
  engine::GameObject* go = engine::GameObject::Create("Picture");
  go->transform()->setPosition({4, 2, 0});
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  auto* effect = go->AddComponent<Level::Entity::Score::ScoreEffectEntity>();
  auto img = engine::Sprite::Solid(2, 2, engine::Color(1, 1, 0));
  effect->img = img;
  engine::Ref<engine::GameObject> obj = go;
  Frames(1, 0.25);
  EXPECT_EQ(renderer->sprite, img);
  Frames(7, 0.25);  // 2 s in all
  // At exactly 2 s the picture may already be gone, so its final state is read only if it still
  // exists: y has risen from 2 to 2.5 and alpha has reached 0. Two more frames must remove it in
  // either case.
  if (obj) {
    Vector3 p = obj->transform()->position();
    EXPECT_NEAR(p.x, 4, 1e-4);
    EXPECT_NEAR(p.y, 2.5f, 1e-4);
    EXPECT_NEAR(renderer->color.a, 0, 1e-4);
  }
  Frames(2, 0.25);
  EXPECT_FALSE(obj);
}

// ---------------------------------------------------------------- pigs and buildings

TEST_F(LevelBodies, FlyingBirdDistanceOnlyWhileTheBirdFlies) {
  // The largest float is the answer when no bird is flying.
  const float far = std::numeric_limits<float>::max();
  auto* pig = MakePig({3, 4});
  auto* building = MakeBuilding({0, 4});
  auto* bird = MakeBird({0, 0});
  StartAll();
  EXPECT_EQ(pig->GetCurrentBirdDistance(), far) << "no current bird";
  level->currentBirdObj = bird->gameObject();
  level->currentBirdEntity = bird;
  for (BirdState s : {BirdState::Idle, BirdState::Preparation, BirdState::End}) {
    bird->stateType = s;
    EXPECT_EQ(pig->GetCurrentBirdDistance(), far);
    EXPECT_EQ(building->GetCurrentBirdDistance(), far);
  }
  bird->stateType = BirdState::Launch;
  // From the bird at the origin, the pig at (3, 4) is 5 away and the building at (0, 4) is 4 away.
  EXPECT_FLOAT_EQ(pig->GetCurrentBirdDistance(), 5);
  EXPECT_FLOAT_EQ(building->GetCurrentBirdDistance(), 4);
}

TEST_F(LevelBodies, BuildingTakesItsTypeAndKindAtStart) {
  auto* b = MakeBuilding({0, 0}, 100, BuildingType::Glass);
  auto* pig = MakePig({5, 0});
  StartAll();
  EXPECT_EQ(b->buildingType, BuildingType::Glass);
  EXPECT_EQ(b->bodyType, Level::Enum::BodyType::Building);
  EXPECT_EQ(pig->bodyType, Level::Enum::BodyType::Pig);
  EXPECT_FLOAT_EQ(b->currentHealth, 100);
}

TEST_F(LevelBodies, BuildingCallbacksRunFirstOnEveryContactInOrder) {
  auto* b = MakeBuilding({0, 0});
  std::vector<std::string> calls;
  // Notes the health at the moment of the call. std::to_string prints six decimals, which gives
  // the text expected below.
  b->collisionCallback.push_back(
      [&](const engine::Collision2D&) { calls.push_back("a:" + std::to_string(b->currentHealth)); });
  b->collisionCallback.push_back([&](const engine::Collision2D&) { calls.push_back("b"); });
  StartAll();
  HitWith(b->gameObject(), {0.5f, 0});  // too slow to hurt
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "a:100.000000");
  EXPECT_EQ(calls[1], "b");
  EXPECT_FLOAT_EQ(b->currentHealth, 100);
}

TEST_F(LevelBodies, StrengthenMultipliesHealthAndDragOfActiveBuildings) {
  // Both start orders must give the same result, with the multipliers applied exactly once. If the
  // building starts after the group, its own start must not put the health back to the plain 100.
  for (bool strengthenFirst : {true, false}) {
    SCOPED_TRACE(strengthenFirst ? "group starts first" : "buildings start first");
    engine::GameObject* group = engine::GameObject::Create("Group");
    engine::Ref<Building::Entity::BuildingStrengthenEntity> strengthen;
    if (strengthenFirst) strengthen = group->AddComponent<Building::Entity::BuildingStrengthenEntity>();
    auto* on = MakeBuilding({0, 0});
    on->transform()->SetParent(group->transform());
    on->GetComponent<engine::Rigidbody2D>()->setDrag(0.5f);
    auto* off = MakeBuilding({5, 0});
    off->transform()->SetParent(group->transform());
    KeepInactive(off->gameObject());
    if (!strengthenFirst) {
      // Here the building has started and taken its full health before the strengthening component
      // exists.
      StartAll();
      strengthen = group->AddComponent<Building::Entity::BuildingStrengthenEntity>();
    }
    // Set after AddComponent but before the start, so the component has to read its multipliers at
    // its start. They give 100 * 2 = 200 health and 0.5 * 3 = 1.5 drag.
    strengthen->healthMultiplier = 2;
    strengthen->dragMultiplier = 3;
    StartAll();
    EXPECT_FLOAT_EQ(on->maxHealth, 200);
    EXPECT_FLOAT_EQ(on->currentHealth, 200);
    EXPECT_FLOAT_EQ(on->Rigidbody()->drag(), 1.5f);
    EXPECT_FLOAT_EQ(off->maxHealth, 100) << "an inactive building is left alone";
    Clear();
  }
}

TEST_F(LevelBodies, InactivePigsAreNotRegisteredAtTheStart) {
  engine::GameObject* root = engine::GameObject::Create("Pig");
  auto* a = MakePig({0, 0});
  auto* off = MakePig({2, 0});
  auto* b = MakePig({4, 0});
  for (auto* p : {a, off, b}) p->transform()->SetParent(root->transform());
  // The inactive pig is the middle child, so the list must skip it and still keep the order of the
  // other two.
  KeepInactive(off->gameObject());
  StartAll();
  setup->pigRootObj = root;
  setup->InitPigList();
  ASSERT_EQ(level->pigList.size(), 2u);
  EXPECT_EQ(level->pigList[0].get(), a);
  EXPECT_EQ(level->pigList[1].get(), b);
  // And an inactive pig dying (a skill, the character) counts without touching the list.
  off->Death();
  EXPECT_EQ(level->pigList.size(), 2u);
}

// (The boss bar that a boss's changes refresh and its death hides is the display's own test.)
TEST_F(LevelBodies, PigDeathPlaysItsSoundOnce) {
  auto* boss = MakePig({0, 0});
  boss->isBoss = true;
  auto death = Clip();
  boss->deathSound = death;
  auto* plain = MakePig({5, 0});
  StartAll();
  plain->ChangeHealth(-10);
  boss->ChangeHealth(-10);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), death.get()), 0);
  // Only this hit kills; the -10 before it must stay silent. The second -500 comes in the same
  // frame, while the dead boss can still be called.
  boss->ChangeHealth(-500);
  boss->ChangeHealth(-500);  // already dead: no second death
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), death.get()), 1);
}

// ---------------------------------------------------------------- slingshot bands

TEST_F(LevelBodies, BandsAndAimLineAreDrawnOnlyWhileHeld) {
  auto point = [](const char* name, Vector3 p) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->setPosition(p);
    return go->transform();
  };
  auto line = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::LineRenderer>(); };
  auto* bands = engine::GameObject::Create("Slingshot")->AddComponent<Slingshot::Controller::SlingshotLineController>();
  bands->leftLine = line("Left");
  bands->rightLine = line("Right");
  bands->aimLine = line("Aim");
  bands->leftPosition = point("LeftPoint", {-0.3f, 0.5f, 0});
  bands->rightPosition = point("RightPoint", {0.3f, 0.5f, 0});
  bands->centerPosition = point("Center", {0, 0, 0});
  auto* bird = MakeBird({-2, -1});
  StartAll();
  level->currentBirdObj = bird->gameObject();
  level->currentBirdEntity = bird;
  level->holdSlingshot = true;
  Frames(1, 0.02);
  ASSERT_EQ(bands->aimLine->positionCount(), 2);
  EXPECT_EQ(bands->aimLine->GetPosition(0), Vector3(0, 0, 0));
  // The aim line runs from the centre away from the bird. With the bird pulled to (-2, -1) its end
  // is at (3, 1.5), the opposite direction and 1.5 times as far.
  EXPECT_EQ(bands->aimLine->GetPosition(1), Vector3(3, 1.5f, 0));
  EXPECT_EQ(bands->leftLine->GetPosition(0), Vector3(-0.3f, 0.5f, 0));
  // Each band runs from its own fixed point to the bird, so both bands end at the same place.
  EXPECT_EQ(bands->leftLine->GetPosition(1), Vector3(-2, -1, 0));
  EXPECT_EQ(bands->rightLine->GetPosition(1), Vector3(-2, -1, 0));
  for (auto* l : {bands->leftLine.get(), bands->rightLine.get(), bands->aimLine.get()}) EXPECT_TRUE(l->enabled());

  level->holdSlingshot = false;
  // The lines are switched in the frame update, so a frame must pass after the release before they
  // are hidden.
  Frames(1, 0.02);
  for (auto* l : {bands->leftLine.get(), bands->rightLine.get(), bands->aimLine.get()}) EXPECT_FALSE(l->enabled());
}

}  // namespace
