// The character's body: hits by relative speed, a kill that leaves it at 1 health and starts its
// dying (skin, sound, layer, collider, queues, fall), and its death at the first contact with
// anything but a bird or 5 s later.
#include <gtest/gtest.h>

#include "Scripts/Bird/Entity/Bird/DefaultBirdEntity.h"
#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "borrak_fixture.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "wav.h"

namespace borraktest {
namespace {

using Borrak::Enum::AssignBehaviorMode;
using Level::Static::AreaStatic;

class BorrakBodyTest : public BorrakTest {
 protected:
  // The character's body meets `other` at `speed` (the contact the physics would report).
  void Hit(engine::GameObject* other, float speed) {
    engine::Collision2D col;
    col.gameObject = other;
    col.relativeVelocity = {0, -speed};
    body->OnCollisionEnter2D(col);
  }
  engine::GameObject* Ground() { return engine::GameObject::Create("Ground"); }
  engine::GameObject* Bird() {
    engine::GameObject* bird = engine::GameObject::Create("Bird");
    bird->SetActive(false);  // a bird of the queue: only what it is matters here
    bird->AddComponent<Prop::Entity::Bird::DefaultBirdEntity>();
    return bird;
  }
  // A fresh run with the empty tables, for the next case.
  void ResetRun() {
    engine::RunState::ResetRun();
    UseBorrakTables({});
  }
  // Builds the character and runs its first frame (the body's start).
  void StartCharacter() {
    BuildCharacter();
    Frames(1);
  }
};

TEST_F(BorrakBodyTest, AHitCostsTenTimesItsSpeedButAKillLeavesOneHealthAndStartsTheDying) {
  struct Case {
    float first, second;  // relative speeds of two contacts (0: none)
    float health;
    bool dying;
  };
  const Case cases[] = {
      {15, 0, 1, true},       // -150 reaches 120
      {11.9f, 0, 1, false},   // -119 leaves 1
      {11.9f, 1, 1, true},    // and the next hit of speed 1 reaches that 1
      {0.9f, 0, 120, false},  // too slow to cost anything
      {0.9f, 0.9f, 120, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
    ResetRun();
    StartCharacter();
    Hit(Ground(), c.first);
    if (c.second > 0) Hit(Ground(), c.second);
    EXPECT_FLOAT_EQ(body->currentHealth, c.health);
    EXPECT_EQ(body->IsDying(), c.dying);
    EXPECT_FALSE(body->IsDeath()) << "the contact that starts the dying doesn't end it";
  }
}

TEST_F(BorrakBodyTest, HealthChangesNeverKillAndNoneReachesADyingBody) {
  StartCharacter();
  body->ChangeHealth(1e9f);
  EXPECT_FALSE(body->IsDying());
  EXPECT_FLOAT_EQ(body->currentHealth, 120);
  body->ChangeHealth(-119.5f);
  EXPECT_FALSE(body->IsDying());
  body->ChangeHealth(-1e9f);
  EXPECT_TRUE(body->IsDying());
  EXPECT_FLOAT_EQ(body->currentHealth, 1);
  for (float change : {50.0f, -50.0f}) {
    body->ChangeHealth(change);
    EXPECT_FLOAT_EQ(body->currentHealth, 1) << change;
  }
  engine::Ref<engine::GameObject> character = borrak;
  Frames(2);
  EXPECT_TRUE(character) << "only the body itself ends it";
}

TEST_F(BorrakBodyTest, OnEveryLevel21ItStartsPracticallyUnkillable) {
  struct Case {
    int area, level;
    float health;
  };
  const Case cases[] = {{1, 21, 9999999}, {3, 21, 9999999}, {1, 20, 120}, {1, 1, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.area << " level " << c.level);
    ResetRun();
    // An area table with a level 21: the shipped areas have none.
    Level::Entity::Area::AreaEntity area;
    area.id = c.area;
    area.levelCount = c.level;
    for (int i = 1; i <= c.level; ++i) {
      Level::Entity::Area::LevelEntity record;
      record.level = i;
      area.levelList.push_back(record);
    }
    AreaStatic::allArea = {area};
    AreaStatic::currentArea = &AreaStatic::allArea.back();
    AreaStatic::currentLevel = &AreaStatic::currentArea->levelList.back();
    StartCharacter();
    EXPECT_FLOAT_EQ(body->maxHealth, c.health);
    EXPECT_FLOAT_EQ(body->currentHealth, c.health);
    Hit(Ground(), 15);
    EXPECT_EQ(body->IsDying(), c.health < 1000);
  }
}

TEST_F(BorrakBodyTest, DyingShowsBigEyeSpeaksStopsTheCharacterAndLetsItFall) {
  UseTempAssets();
  WriteAsset("Audio/Borrak/Dying.wav", testsupport::PcmWav(1.3));
  StartCharacter();
  body->dyingSound = engine::Resources::Load<engine::AudioClip>("Audio/Borrak/Dying");
  borrak->setLayer(5);
  manager->ChangeSkin("Normal");
  auto* collider = borrak->GetComponent<engine::PolygonCollider2D>();
  manager->CloseBorrakCollider();
  behaviors->behaviorQueue.push_back(behaviors->CreateWait(3));
  behaviors->immediateQueue.push_back(behaviors->CreateWait(3));
  behaviors->predictionQueue.push_back(behaviors->CreateWait(3));
  auto* rb = borrak->GetComponent<engine::Rigidbody2D>();
  rb->setDrag(2);

  Hit(Ground(), 15);
  ASSERT_TRUE(body->IsDying());
  EXPECT_TRUE(manager->audioSource->isPlaying()) << "the dying sound on the character's voice";
  EXPECT_TRUE(manager->borrakSkinDic.at("BigEye")->activeSelf());
  EXPECT_FALSE(manager->borrakSkinDic.at("Normal")->activeSelf());
  EXPECT_FALSE(behaviors->enabled) << "the tree stops";
  EXPECT_EQ(borrak->layer(), 0);
  EXPECT_TRUE(collider->enabled());
  EXPECT_TRUE(behaviors->behaviorQueue.empty());
  EXPECT_TRUE(behaviors->immediateQueue.empty());
  EXPECT_TRUE(behaviors->predictionQueue.empty());
  EXPECT_EQ(behaviors->assignBehaviorMode, AssignBehaviorMode::None);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 1);
  EXPECT_FLOAT_EQ(rb->drag(), 0);
  EXPECT_EQ(rb->velocity(), (engine::Vector2{0, -3}));

  manager->CloseBorrakCollider();
  EXPECT_TRUE(collider->enabled()) << "the next bird leaves a dying character's collider on";
  Frames(30);
  EXPECT_LT(rb->velocity().y, -3) << "it falls";
}

TEST_F(BorrakBodyTest, TheDyingBodyEndsAtItsFirstContactWithAnythingButABirdOr5sLater) {
  enum class End { Ground, Timeout };
  for (End end : {End::Ground, End::Timeout}) {
    SCOPED_TRACE(end == End::Ground ? "ground" : "time");
    ResetRun();
    StartCharacter();
    engine::Ref<engine::GameObject> character = borrak;
    borrak->GetComponent<engine::Rigidbody2D>()->setSimulated(false);  // stays where it is
    Hit(Ground(), 15);
    ASSERT_TRUE(body->IsDying());
    // A bird touching it, however hard, changes nothing.
    Hit(Bird(), 30);
    EXPECT_FALSE(body->IsDeath());
    EXPECT_FLOAT_EQ(body->currentHealth, 1);
    if (end == End::Ground) {
      Frames(60);
      ASSERT_TRUE(character);
      Hit(Ground(), 0.1f);
      EXPECT_TRUE(body->IsDeath());
      EXPECT_TRUE(character) << "gone at the end of the frame";
      Frames(1);
      EXPECT_FALSE(character);
      EXPECT_FALSE(manager->borrakObj);
    } else {
      Frames(290);  // 4.83 s
      EXPECT_TRUE(character);
      Frames(12);  // 5.03 s
      EXPECT_FALSE(character);
    }
  }
}

}  // namespace
}  // namespace borraktest
