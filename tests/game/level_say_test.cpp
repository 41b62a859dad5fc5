// The level's dialogue script: found by the level's name, then the area's, then the default;
// made on the character's function object when there is a character; told of every bird.
#include <gtest/gtest.h>

#include "Scripts/Borrak/Entity/Area/LevelSayDefault.h"
#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "borrak_fixture.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Random.h"
#include "engine/physics/PolygonCollider2D.h"
#include "level_flow_fixture.h"

namespace levelflow {
namespace {

using Borrak::Entity::Area::LevelSayAbstract;
using Borrak::Enum::AssignBehaviorMode;
using borraktest::json;
using borraktest::LineRow;
using borraktest::SelectRow;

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
    engine::ClassRegistry::Register<NotAScript>();
  }
  LevelSayAbstract* Script() const { return manager->_currentLevelBorrakSay.get(); }

  // The level scene with the character in it (made before the level starts, as in the scene);
  // the level number 0 is the test scene, whose layout is part of the scene.
  void StartWithCharacter(const Layout& layout, int level = 1) {
    auto addCharacter = [this] {
      character = borraktest::MakeCharacterScene();
      character.borrak->transform()->setPosition({0, 30, 0});
    };
    if (level != 0) return StartLevel(layout, level, addCharacter);
    SetLevel(level);
    WriteAsset("Prefabs/TestLevel.json", layout.ToJson().dump());
    engine::Instantiate(engine::Resources::LoadPrefab("Prefabs/TestLevel"))->name = "Level";
    BuildScene();
    addCharacter();
    Step();
  }
  // The ids of the lines now queued.
  std::vector<int> QueuedIds() const {
    std::vector<int> ids;
    for (const auto& line : Script()->defaultSayQueue) ids.push_back(line ? line->id : -1);
    return ids;
  }
  // The line the character has been told to say last (-1: none).
  int SaidId() const {
    const auto& said = character.behaviors->currentSayEntity;
    return said ? said->id : -1;
  }
  // From now on the draws take these values in turn (then 0).
  void ScriptDraws(std::vector<uint32_t> draws) {
    auto left = std::make_shared<std::deque<uint32_t>>(draws.begin(), draws.end());
    engine::Random::SetSource([left] {
      if (left->empty()) return uint32_t{0};
      uint32_t v = left->front();
      left->pop_front();
      return v;
    });
  }
  void TearDown() override {
    engine::Random::SetSource(nullptr);
    LevelFlowTest::TearDown();
  }

  borraktest::CharacterScene character;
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
  Layout layout;
  layout.birds = {"Prefabs/Bird/Red"};
  StartWithCharacter(layout);
  ASSERT_TRUE(Script());
  GameObject* holder = Script()->gameObject();
  EXPECT_NE(holder, character.manager->borrakFunctionObj.get());
  EXPECT_EQ(holder->name, "LevelSay");
  EXPECT_EQ(holder->transform()->parent(), character.manager->transform());

  auto* collider = character.borrak->GetComponent<engine::PolygonCollider2D>();
  BringFirstBird();
  EXPECT_FALSE(collider->enabled()) << "the character can't be hit while a bird waits";
  Launch({-1, 0});
  EXPECT_TRUE(collider->enabled()) << "until the bird flies";
}

TEST_F(LevelSayTest, TheFixedLinesAreTheUnbrokenRunOfGroupsFromTheLevelsBase) {
  struct Case {
    int area, level;
    std::vector<int> groups;  // Fixed groups in the tables, one line each (the line's id is its group)
    std::vector<int> queued;
    bool logged;
  };
  const Case cases[] = {
      {2, 3, {20300, 20301, 20303}, {20300, 20301}, false},  // the gap ends the run
      {4, 7, {40700, 40701, 4700}, {40700, 40701}, false},   // one "0" before 1-9
      {4, 10, {41000, 410000}, {41000}, false},              // none from 10 on
      {1, 5, {10501, 10502}, {}, false},                     // no base group: no fixed lines
      {99999999, 1, {10100}, {}, true},                      // an id too big for 32 bits
      {1, -1, {10100}, {}, true},                            // a level number that makes no number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.area << " level " << c.level);
    ResetWorld();
    json fixed = json::array();
    for (int g : c.groups) fixed.push_back(LineRow(g, g));
    UseTables(borraktest::BorrakTableTexts({{"fixed", fixed}}));
    UseArea(c.area, 12, c.level);
    StartWithCharacter(Layout{}, c.level);
    ASSERT_TRUE(Script());
    EXPECT_EQ(QueuedIds(), c.queued);
    EXPECT_EQ(LoggedAny("不是一个整数"), c.logged);
  }
}

TEST_F(LevelSayTest, EachBirdTakesTheNextFixedLineThenDrawsByWhatThePreviousBirdDid) {
  // The draw that picks the rule: 0..2 (3 in 10) the group for the previous bird, 3..9 a
  // random line (here always the Normal line 7).
  struct Case {
    int killed, rule;
    int said;
  };
  const Case cases[] = {
      {2, 0, 100}, {1, 2, 100}, {0, 2, 200}, {-1, 0, 200}, {2, 3, 7}, {0, 9, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.killed << " killed, draw " << c.rule);
    ResetWorld();
    UseTables(borraktest::BorrakTableTexts(
        {{"fixed", json::array({LineRow(100, 100), LineRow(200, 200)})}, {"normal", json::array({LineRow(7, 1)})}}));
    UseArea(3, 12, 4);
    StartWithCharacter(Layout{});
    ASSERT_TRUE(Script()->defaultSayQueue.empty());
    character.behaviors->effectWeight = 0;
    character.behaviors->selectWeight = 0;
    ScriptDraws({borraktest::IntDraw(c.rule, 10)});
    Prop::Entity::BirdLastInfoStruct last;
    last.killPigCount = c.killed;
    Script()->NextSay(last);
    EXPECT_EQ(SaidId(), c.said);
  }
}

TEST_F(LevelSayTest, TheFirstBirdsGetTheFixedLinesWhateverThePreviousBirdDid) {
  UseTables(borraktest::BorrakTableTexts(
      {{"fixed", json::array({LineRow(30400, 30400), LineRow(30401, 30401), LineRow(100, 100), LineRow(200, 200)})}}));
  UseArea(3, 12, 4);
  Layout layout;
  layout.birds = {"Prefabs/Bird/Red", "Prefabs/Bird/Red", "Prefabs/Bird/Red"};
  StartWithCharacter(layout, 4);
  ASSERT_EQ(QueuedIds(), (std::vector<int>{30400, 30401}));
  Prop::Entity::BirdLastInfoStruct killedTwo;
  killedTwo.killPigCount = 2;
  ScriptDraws({borraktest::IntDraw(0, 10)});  // would pick group 100 if drawn
  Script()->NextSay(killedTwo);
  EXPECT_EQ(SaidId(), 30400);
  character.behaviors->BehaviorEnd();
  Script()->NextSay(killedTwo);
  EXPECT_EQ(SaidId(), 30401);
  EXPECT_TRUE(Script()->defaultSayQueue.empty());
}

TEST_F(LevelSayTest, TheCharacterWalksInAboveTheQueueAndRoamsABoxTowardTheLevel) {
  struct Case {
    bool right;
    Vector2 start;  // where the bird queue starts
    Vector2 leftUp, rightDown;
  };
  const Case cases[] = {
      {false, {-8, -2}, {-14, 5}, {7, -4}},
      {true, {8, -2}, {-7, 5}, {14, -4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "birds on the " << (c.right ? "right" : "left"));
    ResetWorld();
    Layout layout;
    layout.managerFields = {{"isInitRight", c.right}};
    StartWithCharacter(layout);
    auto* behaviors = character.behaviors;
    EXPECT_EQ(behaviors->assignBehaviorMode, AssignBehaviorMode::WaitAndMove);
    EXPECT_EQ(behaviors->movePositionLeftUp, c.leftUp);
    EXPECT_EQ(behaviors->movePositionRightDown, c.rightDown);
    Run(1);
    EXPECT_GT(character.borrak->transform()->position().y, c.start.y + 4.5f) << "still on its way";
    Run(1.2);
    const Vector3 at = character.borrak->transform()->position();
    EXPECT_NEAR(at.x, c.start.x, 1e-3);
    EXPECT_NEAR(at.y, c.start.y + 4, 1e-3);
  }
}

TEST_F(LevelSayTest, ACharacterThatIsNotThereGetsNothingSetUpAndSaysNothing) {
  enum class Why { Inactive, Dying, Gone };
  for (Why why : {Why::Inactive, Why::Dying, Why::Gone}) {
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(why));
    ResetWorld();
    UseTables(borraktest::BorrakTableTexts({{"fixed", json::array({LineRow(10100, 10100), LineRow(200, 200)})}}));
    UseArea(1, 3, 1);
    Vector2 box;
    StartLevel(Layout{}, 1, [&] {
      character = borraktest::MakeCharacterScene();
      box = character.behaviors->movePositionLeftUp;
      if (why == Why::Inactive) character.borrak->SetActive(false);
      if (why == Why::Dying) character.body->IsDying(true);
      if (why == Why::Gone) character.manager->borrakObj = nullptr;
    });
    ASSERT_TRUE(Script());
    EXPECT_TRUE(Script()->defaultSayQueue.empty());
    EXPECT_EQ(character.behaviors->movePositionLeftUp, box);
    EXPECT_NE(character.behaviors->assignBehaviorMode, AssignBehaviorMode::WaitAndMove);
    ScriptDraws({borraktest::IntDraw(0, 10)});
    Script()->NextSay({});
    EXPECT_EQ(SaidId(), -1);
  }
}

TEST_F(LevelSayTest, TheTestLevelEmptiesTheQueuesAndAsksAtEveryBird) {
  UseTables(borraktest::BorrakTableTexts({{"select", json::array({SelectRow(51, 1, {{"limit_time", 5}})})},
                                          {"fixed", json::array({LineRow(10000, 10000)})}}));
  UseArea(1, 3, 0);
  Layout layout;
  layout.birds = {"Prefabs/Bird/Red", "Prefabs/Bird/Red"};
  StartWithCharacter(layout, 0);
  ASSERT_STREQ(Script()->ClassName(), "Borrak.Entity.Area.LevelSayTest");
  EXPECT_EQ(QueuedIds(), (std::vector<int>{10000})) << "queued as on any level";
  auto* behaviors = character.behaviors;
  for (int bird = 0; bird < 2; ++bird) {
    SCOPED_TRACE(testing::Message() << "bird " << bird);
    behaviors->behaviorQueue.push_back(behaviors->CreateWait(3));
    behaviors->predictionQueue.push_back(behaviors->CreateWait(3));
    behaviors->assignBehaviorMode = AssignBehaviorMode::WaitAndMoveAndTalkAndHandle;
    behaviors->currentSayEntity = nullptr;
    Prop::Entity::BirdLastInfoStruct last;
    last.killPigCount = 1;
    Script()->NextSay(last);
    EXPECT_EQ(SaidId(), 51);
    EXPECT_TRUE(behaviors->behaviorQueue.empty());
    EXPECT_TRUE(behaviors->predictionQueue.empty());
    EXPECT_EQ(behaviors->assignBehaviorMode, AssignBehaviorMode::WaitAndMove);
    behaviors->BehaviorEnd();
  }
  EXPECT_EQ(QueuedIds(), (std::vector<int>{10000})) << "the fixed lines are never said";

  // The same script on another level says nothing.
  AreaStatic::currentLevel->level = 1;
  behaviors->currentSayEntity = nullptr;
  Script()->NextSay({});
  EXPECT_EQ(SaidId(), -1);
}

}  // namespace
}  // namespace levelflow
