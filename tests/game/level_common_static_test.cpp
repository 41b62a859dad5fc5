// The run-wide template registry: folders read by id (0 left out, a taken id reported), the
// building folders by type, the four shared bird states, and a second InitData doing nothing.
#include <gtest/gtest.h>

#include "Scripts/Bird/State/StateEnd.h"
#include "Scripts/Bird/State/StateIdle.h"
#include "Scripts/Bird/State/StateLaunch.h"
#include "Scripts/Bird/State/StatePreparation.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "engine/core/ClassRegistry.h"
#include "game_fixture.h"

namespace {

using Building::Enum::BuildingType;
using Level::Static::LevelCommonStatic;
using Prop::Enum::BirdState;

// A prop with empty handlers, there only so that a template can name a prop class by its
// registered string; the registry reads its id and never needs it to act.
class PlainProp : public Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(PlainProp, "Tests.TemplateRegistry.PlainProp")
 public:
  void OnBirdDeath() override {}
  void OnLaunchStart() override {}
  void OnLaunchUpdate() override {}
  void OnLaunchEnd() override {}
  void OnMyCollisionEnter(const engine::Collision2D&) override {}
  void OnLoad() override {}
  void OnUnload() override {}
};

// Each test writes its own templates into a temporary asset root, so the ids and folder contents
// it expects are exactly those it wrote.
class TemplateRegistry : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseTempAssets();
    // Has to come before InitData: the Bomb template refers to this class by its string name.
    engine::ClassRegistry::Register<PlainProp>();
  }
  // Writes a one-component template whose object name is the last part of the path:
  // "Prefabs/Bird/A" gives A.json holding the name "A". Without a slash, rfind gives npos, which
  // plus 1 wraps to 0, so the whole path is the name. The texts go into the JSON unescaped, so
  // they must hold no quotes or backslashes.
  void Body(const std::string& path, const std::string& cls, int id) {
    const std::string name = path.substr(path.rfind('/') + 1);
    WriteAsset(path + ".json", R"({"name": ")" + name + R"(", "components": [{"class": ")" + cls +
                                   R"(", "fields": {"id": )" + std::to_string(id) + "}}]}");
  }
  // A missing id and a null template both give "", so a failed lookup shows up as a name mismatch
  // instead of a null dereference.
  static std::string NameOf(const LevelCommonStatic::PrefabDic& dic, int id) {
    auto* t = dic.Find(id);
    return t && *t ? (*t)->name : "";
  }
};

TEST_F(TemplateRegistry, TemplatesAreKeptByTheirIdInFolderOrder) {
  const std::string bird = "Prop.Entity.Bird.DefaultBirdEntity";
  // The ids run 0, 3, 3, 5, 1 over A to E, so the expected keys 3, 5, 1 differ from sorted order
  // and tell folder order apart from numeric order.
  Body("Prefabs/Bird/A", bird, 0);
  Body("Prefabs/Bird/B", bird, 3);
  Body("Prefabs/Bird/C", bird, 3);
  Body("Prefabs/Bird/D", bird, 5);
  Body("Prefabs/Bird/E", bird, 1);
  Body("Prefabs/Pig/King", "Pig.Entity.PigEntity", 2);
  Body("Prefabs/Prop/Bomb", "Tests.TemplateRegistry.PlainProp", 9);
  Body("Prefabs/Building/Wooden/Plank", "Building.Entity.BuildingEntity", 4);
  Body("Prefabs/Building/Wooden/Empty", "Building.Entity.BuildingEntity", 0);
  // Shares id 4 with Plank on purpose: ids need to be unique only within one building type, so
  // both are kept.
  Body("Prefabs/Building/Glass/Pane", "Building.Entity.BuildingEntity", 4);

  LevelCommonStatic::InitData();

  EXPECT_EQ(LevelCommonStatic::birdPrefabDic.keys(), (std::vector<int>{3, 5, 1})) << "id 0 left out, folder order";
  EXPECT_EQ(NameOf(LevelCommonStatic::birdPrefabDic, 3), "B") << "the first template of an id is kept";
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "Prefabs/Bird/C")) << "the second is reported with its file";
  EXPECT_EQ(NameOf(LevelCommonStatic::pigPrefabDic, 2), "King");
  EXPECT_EQ(NameOf(LevelCommonStatic::propPrefabDic, 9), "Bomb");

  std::vector<BuildingType> types;
  for (auto& [type, dic] : LevelCommonStatic::buildingPrefabDic) types.push_back(type);
  EXPECT_EQ(types,
            (std::vector<BuildingType>{BuildingType::Default, BuildingType::Wooden, BuildingType::Stone,
                                       BuildingType::Glass, BuildingType::ExplosionProof, BuildingType::Flight}));
  EXPECT_EQ(LevelCommonStatic::buildingPrefabDic.Find(BuildingType::Wooden)->keys(), std::vector<int>{4});
  EXPECT_EQ(NameOf(*LevelCommonStatic::buildingPrefabDic.Find(BuildingType::Glass), 4), "Pane");
  EXPECT_TRUE(LevelCommonStatic::buildingPrefabDic.Find(BuildingType::Stone)->empty()) << "a missing folder";
  // A type outside the six has no entry at all, unlike Stone, which has an empty dictionary.
  EXPECT_EQ(LevelCommonStatic::buildingPrefabDic.Find(BuildingType::Metal), nullptr);
  EXPECT_FLOAT_EQ(LevelCommonStatic::birdIntervalDistance, 0.6f);
}

TEST_F(TemplateRegistry, FourSharedBirdStatesOneObjectEach) {
  LevelCommonStatic::InitData();
  ASSERT_EQ(LevelCommonStatic::birdStateDic.size(), 4u);
  // dynamic_cast gives null for another class, so these four lines tie each key to its concrete
  // state.
  EXPECT_NE(dynamic_cast<Prop::State::StateIdle*>(LevelCommonStatic::State(BirdState::Idle)), nullptr);
  EXPECT_NE(dynamic_cast<Prop::State::StatePreparation*>(LevelCommonStatic::State(BirdState::Preparation)), nullptr);
  EXPECT_NE(dynamic_cast<Prop::State::StateLaunch*>(LevelCommonStatic::State(BirdState::Launch)), nullptr);
  EXPECT_NE(dynamic_cast<Prop::State::StateEnd*>(LevelCommonStatic::State(BirdState::End)), nullptr);
  EXPECT_EQ(LevelCommonStatic::State(BirdState::Launch), LevelCommonStatic::State(BirdState::Launch));
  auto* idle = static_cast<Prop::State::AbstractBirdState*>(LevelCommonStatic::State(BirdState::Idle));
  EXPECT_EQ(idle->_enableBirdLayer, 8);
  EXPECT_EQ(idle->_idleBirdLayer, 9);
}

TEST_F(TemplateRegistry, SecondInitDataLeavesTheRegistryAsItWas) {
  Body("Prefabs/Bird/B", "Prop.Entity.Bird.DefaultBirdEntity", 3);
  LevelCommonStatic::InitData();
  auto* launch = LevelCommonStatic::State(BirdState::Launch);
  // Written after the first InitData: reading the folder again would add key 6 beside 3.
  Body("Prefabs/Bird/F", "Prop.Entity.Bird.DefaultBirdEntity", 6);
  LevelCommonStatic::InitData();
  EXPECT_EQ(LevelCommonStatic::birdPrefabDic.keys(), std::vector<int>{3});
  // The same pointer means that the state object was not made anew, so pointers handed out earlier
  // still match.
  EXPECT_EQ(LevelCommonStatic::State(BirdState::Launch), launch);
  EXPECT_EQ(LevelCommonStatic::birdStateDic.size(), 4u);
  EXPECT_EQ(LevelCommonStatic::buildingPrefabDic.size(), 6u);
}

}  // namespace
