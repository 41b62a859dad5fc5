// The gravity-inversion buff in a small level through the real frame loop and real Box2D: the
// shipped stone block and pig templates on the ground, the shipped buff collection and tag rules;
// buff 7 given through their handlers lifts them tinted magenta, and when it ends they fall
// under normal gravity with the tint gone.
#include <gtest/gtest.h>

#include <algorithm>

#include "Scripts/MyBuff/Entity/Buff7GravityInversion.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffCollection.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "Talvoreth_BuffSystem/BuffSystem/Manager/BuffManager.h"
#include "Talvoreth_BuffSystem/BuffSystem/Tag/BitBuffTagManager.h"
#include "engine/app/Systems.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game_fixture.h"

namespace {

using engine::GameObject;
using Talvoreth::BuffSystem::BuffHandler;

class GravityBuffLevel : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::InstallEngineSystems();
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->setPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider2D>()->setSize({40, 1});

    GameObject* registry = GameObject::Create("BuffManager");
    registry->SetActive(false);
    registry->AddComponent<Talvoreth::BuffSystem::Manager::BuffManager>()->SetData(
        engine::Resources::Load<Talvoreth::BuffSystem::BuffCollection>("Buff/BuffCollection"));
    registry->SetActive(true);
    GameObject* tags = GameObject::Create("BuffTagManager");
    tags->SetActive(false);
    tags->AddComponent<Talvoreth::BuffSystem::BitBuffTagManager>()->SetData(
        engine::Resources::Load<Talvoreth::BuffSystem::BitBuffTagData>("Buff/BuffTagData"));
    tags->SetActive(true);

    stone = engine::Instantiate(engine::Resources::LoadPrefab("Prefabs/Building/Stone/Block"), {-2, 0.5f, 0}, 0);
    pig = engine::Instantiate(engine::Resources::LoadPrefab("Prefabs/Pig/Plain"), {2, 0.5f, 0}, 0);
    ASSERT_TRUE(stone && pig);
    Frames(90);  // both come to rest on the ground
  }

  static float Gravity(GameObject* go) { return go->GetComponent<engine::Rigidbody2D>()->gravityScale(); }
  static float Y(GameObject* go) { return go->transform()->position().y; }
  static engine::Color Tint(GameObject* go) {
    return go->GetComponent<engine::SpriteRenderer>()->material.GetColor("_AddColor");
  }

  GameObject* stone = nullptr;
  GameObject* pig = nullptr;
};

TEST_F(GravityBuffLevel, BuffSevenLiftsThePigAndTheStoneTintedThenLetsThemFallUntinted) {
  const float restStone = Y(stone), restPig = Y(pig);
  GameObject* bodies[] = {stone, pig};
  for (GameObject* go : bodies) {
    auto* handler = go->GetComponent<BuffHandler>();
    ASSERT_NE(handler, nullptr) << go->name << " carries no buff handler";
    handler->AddBuff(7);
    ASSERT_EQ(handler->GetBuffs().size(), 1u);
    ASSERT_TRUE(std::dynamic_pointer_cast<MyBuff::Entity::Buff7GravityInversion>(handler->GetBuffs()[0]));
  }
  // Given after this frame's pass: its start comes two frames on.
  int toStart = 0;
  while (Gravity(pig) != 0 && toStart < 3) {
    Frames(1);
    ++toStart;
  }
  ASSERT_EQ(toStart, 2);
  for (GameObject* go : bodies) EXPECT_EQ(Gravity(go), 0) << go->name;

  Frames(25);  // one tick of 0.3 s
  for (GameObject* go : bodies) {
    EXPECT_GE(Gravity(go), -0.1f);
    EXPECT_LE(Gravity(go), -0.05f);
  }
  Frames(20);  // the second tick; the tint has had its 0.5 s
  for (GameObject* go : bodies) {
    EXPECT_GE(Gravity(go), -0.2f);
    EXPECT_LE(Gravity(go), -0.1f);
    engine::Color tint = Tint(go);
    EXPECT_FLOAT_EQ(tint.r, 255);
    EXPECT_FLOAT_EQ(tint.g, 0);
    EXPECT_FLOAT_EQ(tint.b, 255);
  }

  // It lasts two seconds: the bodies rise until it ends.
  float topStone = restStone, topPig = restPig;
  int frames = 0;
  while (!pig->GetComponent<BuffHandler>()->GetBuffs().empty() && frames < 200) {
    Frames(1);
    ++frames;
    topStone = std::max(topStone, Y(stone));
    topPig = std::max(topPig, Y(pig));
  }
  ASSERT_LT(frames, 200) << "the buff never ended";
  EXPECT_TRUE(stone->GetComponent<BuffHandler>()->GetBuffs().empty());
  EXPECT_GT(topStone, restStone + 1) << "the stone was not lifted";
  EXPECT_GT(topPig, restPig + 1) << "the pig was not lifted";

  for (GameObject* go : bodies) EXPECT_EQ(Gravity(go), 1) << go->name << " keeps an inverted gravity";
  Frames(31);
  for (GameObject* go : bodies) {
    EXPECT_LT(go->GetComponent<engine::Rigidbody2D>()->velocity().y, 0) << go->name << " is not falling";
    engine::Color tint = Tint(go);
    EXPECT_FLOAT_EQ(tint.r, 0) << go->name;
    EXPECT_FLOAT_EQ(tint.g, 0);
    EXPECT_FLOAT_EQ(tint.b, 0);
  }
}

TEST_F(GravityBuffLevel, ABuffSevenTakenAwayInTheFrameItCameLeavesNoTraceAndASecondOneRestartsTheTimer) {
  auto* handler = pig->GetComponent<BuffHandler>();
  handler->AddBuff(7);
  handler->InteruptBuff(7, false);
  Frames(40);
  EXPECT_EQ(Gravity(pig), 1) << "a start after the destroy would leave the pig weightless";
  EXPECT_FLOAT_EQ(Tint(pig).r, 0);

  handler->AddBuff(7);
  Frames(60);
  handler->AddBuff(7);  // a second bubble
  ASSERT_EQ(handler->GetBuffs().size(), 1u);
  EXPECT_FLOAT_EQ(handler->GetBuffs()[0]->RemainingTime(), handler->GetBuffs()[0]->Duration());
}

}  // namespace
