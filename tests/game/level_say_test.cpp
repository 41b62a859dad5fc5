// The level's dialogue script: found by the level's name, then the area's, then the default;
// made on the character's function object when there is a character; told of every bird.
#include <gtest/gtest.h>

#include "Scripts/Borrak/Entity/Area/LevelSayDefault.h"
#include "Scripts/Prop/Manager/BorrakHooks.h"
#include "engine/assets/Prefab.h"
#include "level_flow_fixture.h"

namespace levelflow {
namespace {

using Borrak::Entity::Area::LevelSayAbstract;
using Prop::Manager::BorrakHooks;

// Scripts under the names the level flow looks for; each remembers what it was told.
class RecordingScript : public LevelSayAbstract {
 public:
  std::vector<int> killCounts;
  int starts = 0, setups = 0;
  void OnStart() override { ++starts; }
  void SetDefaultSayQueue() override { ++setups; }
  void NextSay(Prop::Entity::BirdLastInfoStruct last) override { killCounts.push_back(last.killPigCount); }
};
class Area9Level2 : public RecordingScript {
  ENGINE_CLASS(Area9Level2, "Borrak.Entity.Area.Area9.Level2")
};
class Area9Common : public RecordingScript {
  ENGINE_CLASS(Area9Common, "Borrak.Entity.Area.Area9.LevelCommon")
};
class TestLevelScript : public RecordingScript {
  ENGINE_CLASS(TestLevelScript, "Borrak.Entity.Area.LevelSayTest")
};
// A registered class under a script's name that is no script: passed over.
class NotAScript : public engine::Component {
  ENGINE_CLASS(NotAScript, "Borrak.Entity.Area.Area8.LevelCommon")
};

class LevelSayTest : public LevelFlowTest {
 protected:
  // Every run reset goes back to the declared classes, so the test's scripts join each new run.
  void Configure() override {
    LevelFlowTest::Configure();
    engine::ClassRegistry::Register<Area9Level2>();
    engine::ClassRegistry::Register<Area9Common>();
    engine::ClassRegistry::Register<TestLevelScript>();
    engine::ClassRegistry::Register<NotAScript>();
  }
  LevelSayAbstract* Script() const { return manager->_currentLevelBorrakSay.get(); }
};

TEST_F(LevelSayTest, TheScriptIsFoundByLevelThenAreaThenTheDefault) {
  struct Case {
    int area, level;
    const char* expected;
  };
  const Case cases[] = {
      {9, 2, "Borrak.Entity.Area.Area9.Level2"},
      {9, 3, "Borrak.Entity.Area.Area9.LevelCommon"},  // no script of its own
      {7, 2, "Borrak.Entity.Area.LevelSayDefault"},    // nor one for its area
      {8, 1, "Borrak.Entity.Area.LevelSayDefault"},    // the area's name holds no script
      {9, 0, "Borrak.Entity.Area.LevelSayTest"},       // the test level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.area << " level " << c.level);
    ResetWorld();
    UseArea(c.area, 3, c.level);
    if (c.level == 0) {
      json tree = Layout{}.ToJson();
      WriteAsset("Prefabs/TestLevel.json", tree.dump());
      engine::Instantiate(engine::Resources::LoadPrefab("Prefabs/TestLevel"))->name = "Level";
      BuildScene();
      Step();
    } else {
      StartLevel(Layout{}, c.level);
    }
    ASSERT_TRUE(Script());
    EXPECT_STREQ(Script()->ClassName(), c.expected);
    EXPECT_EQ(Script()->gameObject()->name, "LevelSay");
  }
}

TEST_F(LevelSayTest, EveryBirdTellsTheScriptHowManyPigsThePreviousOneKilled) {
  UseArea(9, 3, 2);
  Layout layout;
  layout.birds = {"Prefabs/Bird/Red", "Prefabs/Bird/Red", "Prefabs/Bird/Red"};
  layout.pigs = {PigObject("A", {6, 0}), PigObject("B", {7, 0}), PigObject("C", {8, 0})};
  StartLevel(layout, 2);
  auto* script = dynamic_cast<RecordingScript*>(Script());
  ASSERT_TRUE(script);
  EXPECT_EQ(script->starts, 1);
  EXPECT_EQ(script->setups, 0) << "without the character the script sets nothing up";

  BringFirstBird();
  Launch({-1, 0});
  Pigs()[0]->Death();
  Pigs()[0]->Death();  // two different pigs: the list shrinks as they die
  manager->currentBirdEntity->UpdateState(BirdState::End);
  Tap();
  Run(0.4);
  Launch({-1, 0});
  manager->currentBirdEntity->UpdateState(BirdState::End);
  Tap();
  EXPECT_EQ(script->killCounts, (std::vector<int>{0, 2, 0}));
}

TEST_F(LevelSayTest, WithACharacterTheScriptLivesOnACopyOfItsFunctionObject) {
  UseArea(7, 3, 1);
  GameObject* character = GameObject::Create("BorrakManager");
  GameObject* functionTemplate = GameObject::Create("BorrakFunction");
  functionTemplate->transform()->SetParent(character->transform());
  functionTemplate->SetActive(false);  // a template kept hidden in the scene
  int opened = 0, closed = 0;
  BorrakHooks::hasManager = [] { return true; };
  BorrakHooks::functionTemplate = [functionTemplate] { return functionTemplate; };
  BorrakHooks::managerTransform = [character] { return character->transform(); };
  BorrakHooks::isBorrakPresent = [] { return true; };
  BorrakHooks::openBorrakCollider = [&] { ++opened; };
  BorrakHooks::closeBorrakCollider = [&] { ++closed; };
  Layout layout;
  layout.birds = {"Prefabs/Bird/Red"};
  StartLevel(layout);
  ASSERT_TRUE(Script());
  GameObject* holder = Script()->gameObject();
  EXPECT_NE(holder, functionTemplate);
  EXPECT_EQ(holder->name, "LevelSay");
  EXPECT_EQ(holder->transform()->parent(), character->transform());

  BringFirstBird();
  EXPECT_EQ(closed, 1) << "the character can't be hit while a bird waits";
  Launch({-1, 0});
  EXPECT_EQ(opened, 1) << "nor until the bird flies";
}

}  // namespace
}  // namespace levelflow
