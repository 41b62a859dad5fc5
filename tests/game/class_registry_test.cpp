// Classes are known by name from the start, with no registration call, and a test's own classes
// go again with Clear.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine_fixture.h"

namespace {

class HandRegistered : public engine::Component {
  ENGINE_CLASS(HandRegistered, "Tests.ClassRegistry.HandRegistered")
};

// Stands in for a declared class under the declared class's name.
class Impostor : public engine::Component {
  ENGINE_CLASS(Impostor, "Tests.ClassRegistry.Impostor")
};

using ClassRegistryTest = testsupport::EngineTest;

TEST_F(ClassRegistryTest, EngineAndGameClassesAreKnownWithoutARegistrationCall) {
  engine::ClassRegistry::Clear();
  // One from each part of the engine and of the game, including those whose only .cpp is the
  // one that declares them.
  for (const char* name :
       {"Rigidbody2D", "PolygonCollider2D", "SpriteRenderer", "StageCamera", "Volume", "VirtualCamera", "TweenOnStart",
        "AudioSource", "BehaviorTree", "Pig.Entity.PigEntity", "Prop.Entity.Bird.DefaultBirdEntity",
        "Building.Entity.BuildingStrengthenEntity", "Vimo.VimoManager", "Vimo.TitleInitController",
        "Vimo.LevelInitController", "Borrak.Entity.Area.LevelSayDefault", "Level.Static.CameraManager",
        "Prop.Manager.LevelAssetManager", "Game.GameManager"}) {
    EXPECT_TRUE(engine::ClassRegistry::Has(name)) << name;
  }
}

TEST_F(ClassRegistryTest, EveryDeclaredNameMakesAnObjectOfThatName) {
  engine::ClassRegistry::Clear();
  auto names = engine::ClassRegistry::Names();
  ASSERT_GT(names.size(), 30u);
  for (const std::string& name : names) {
    auto made = engine::ClassRegistry::Create(name);
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(std::string(made->ClassName()), name) << "declared under another class's name";
  }
}

TEST_F(ClassRegistryTest, ClearDropsHandRegisteredClassesAndRestoresDeclaredOnes) {
  engine::ClassRegistry::Register<HandRegistered>();
  engine::ClassRegistry::RegisterFactory(
      "Pig.Entity.PigEntity", [] { return std::static_pointer_cast<engine::Object>(std::make_shared<Impostor>()); });
  ASSERT_TRUE(engine::ClassRegistry::Has("Tests.ClassRegistry.HandRegistered"));
  ASSERT_STREQ(engine::ClassRegistry::Create("Pig.Entity.PigEntity")->ClassName(), "Tests.ClassRegistry.Impostor");

  engine::ClassRegistry::Clear();
  EXPECT_FALSE(engine::ClassRegistry::Has("Tests.ClassRegistry.HandRegistered"));
  EXPECT_EQ(engine::ClassRegistry::Create("Tests.ClassRegistry.HandRegistered"), nullptr);
  EXPECT_STREQ(engine::ClassRegistry::Create("Pig.Entity.PigEntity")->ClassName(), "Pig.Entity.PigEntity");
}

}  // namespace
