// The character's actions on a small level: what each one finds and changes (the queue, the
// lists, the buildings, the pigs, the score, the health, the scene), how long it takes, and that
// bosses are never touched.
#include <gtest/gtest.h>

#include <set>

#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle1000.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "borrak_level_fixture.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/World.h"

namespace borraktest {
namespace {

using Borrak::Entity::Handle::BorrakHandleFunction;
using Borrak::Enum::NextTrigger;
using engine::GameObject;
using Level::Static::LevelCommonStatic;

// An action comes from Make(id) or through the behavior queue, acts when frames run, and reports
// by its end flag. DrawAlways(i, n) makes a pick among n entries land on index i, counted from 0,
// so that a random choice has a known result: (2, 3) takes the third of three.
class BorrakActionsTest : public BorrakLevelTest {
 protected:
  // A started template of a plain object (birds and props need nothing more here).
  GameObject* Plain(const std::string& name, const std::string& bodyClass = "", int id = 0) {
    // bodyClass is pasted into the JSON without escaping, so it must be a plain class name. Left
    // empty, the object gets no components, and id is ignored.
    std::string components = bodyClass.empty() ? "[]"
                                               : R"([{"class": ")" + bodyClass + R"(", "fields": {"id": )" +
                                                     std::to_string(id) + R"(, "maxHealth": 100}}])";
    return Template(name, components);
  }
  static bool Near(engine::Vector2 a, engine::Vector2 b, float within = 0.05f) { return (a - b).Magnitude() <= within; }
};

TEST_F(BorrakActionsTest, EveryActionIsFoundByItsIdAndMayAlwaysBeTaken) {
  // Asking whether an action may be taken never lets it act.
  for (int id = 100; id <= 1200; id += 100)
    EXPECT_TRUE(manager->BorrakHandleCheckCondition(manager->GetBorrakHandle(id, false))) << id;
  Frames(2);
  EXPECT_FLOAT_EQ(level->score, 0);

  for (int id = 100; id <= 1200; id += 100) {
    SCOPED_TRACE(id);
    BorrakHandleFunction* action = Make(id);
    EXPECT_EQ(std::string(action->ClassName()), "Borrak.Entity.Handle.Data.BorrakHandle" + std::to_string(id));
    EXPECT_FALSE(action->end) << "nothing happens before its first frame";
    // Its turn shows the record's skin.
    action->Activation();
    EXPECT_TRUE(action->available);
    engine::Transform* joke = borrak->transform()->Find("borrak/Joke");
    ASSERT_NE(joke, nullptr);
    EXPECT_TRUE(joke->gameObject()->activeSelf());
    engine::Destroy(action->gameObject());
    Frames(1);
  }
  // The test action has a class, but no record's id names it.
  EXPECT_TRUE(engine::ClassRegistry::Has("Borrak.Entity.Handle.Data.BorrakHandle000"));
  // A class name is built from the id's digits, so id 0 would look for BorrakHandle0 and miss the
  // class with three zeros.
  EXPECT_FALSE(engine::ClassRegistry::Has("Borrak.Entity.Handle.Data.BorrakHandle0"));
}

TEST_F(BorrakActionsTest, TheDeveloperLogNamesEachActionOnceInTheFrameItActs) {
  // Asked whether it may be taken, an action never acts: no line.
  manager->BorrakHandleCheckCondition(manager->GetBorrakHandle(800, false));
  Frames(2);
  EXPECT_EQ(log.Count("角色行动"), 0);

  // Queued behind a wait, it acts (and is named) at once; its turn later writes nothing more.
  behaviors->PushBehavior(behaviors->CreateWait(4), NextTrigger::Queue);
  behaviors->PushBehavior(behaviors->CreateHandle(manager->GetBorrakHandle(800, false)), NextTrigger::Queue);
  Frames(1);
  EXPECT_EQ(log.Count("角色行动 800 action"), 1);
  // This ends the wait by hand and passes the turn to the queued action. The count is still 1 two
  // frames later, so the turn does not make it act again.
  behaviors->BehaviorEnd();
  Frames(2);
  EXPECT_EQ(log.Count("角色行动"), 1);

  // Every numbered action, a timed one through its whole sequence: one line, with its id.
  for (int id = 100; id <= 1200; id += 100) {
    SCOPED_TRACE(id);
    log.Clear();
    BorrakHandleFunction* action = Make(id);
    action->Activation();
    RunUntilEnd(action, 5);
    EXPECT_TRUE(action->end);
    // The trailing " action" keeps the ids apart, since "100" alone would also match a line for
    // 1000. The bare prefix in the next check counts lines of any id, so an extra line under a
    // wrong id fails too.
    EXPECT_EQ(log.Count("角色行动 " + std::to_string(id) + " action"), 1);
    EXPECT_EQ(log.Count("角色行动"), 1);
  }
}

TEST_F(BorrakActionsTest, BirdsAreAddedAtTheEndOfTheQueue) {
  GameObject* waiting = engine::Instantiate(Plain("Waiting"));
  level->birdObjList.emplace_back(waiting);
  // The keys 10 to 12 differ from the positions 0 to 2. The draw of 2 takes the third entry, Bird2
  // under key 12, so a template is chosen by position and not by key.
  for (int i = 0; i < 3; ++i) LevelCommonStatic::birdPrefabDic.Add(10 + i, Plain("Bird" + std::to_string(i)));
  DrawAlways(2, 3);
  BorrakHandleFunction* action = Make(100);
  Frames(1);
  EXPECT_TRUE(action->end);
  ASSERT_EQ(level->birdObjList.size(), 2u);
  EXPECT_EQ(level->birdObjList[0].get(), waiting);
  ASSERT_TRUE(level->birdObjList[1]);
  EXPECT_EQ(level->birdObjList[1]->name, "Bird2(Clone)");

  // No bird template: nothing added, ended all the same.
  LevelCommonStatic::birdPrefabDic.clear();
  action = Make(100);
  Frames(1);
  EXPECT_TRUE(action->end);
  EXPECT_EQ(level->birdObjList.size(), 2u);
}

TEST_F(BorrakActionsTest, PropsAreAddedHiddenAndTakenOut) {
  LevelCommonStatic::propPrefabDic.Add(1, Plain("PropA"));
  LevelCommonStatic::propPrefabDic.Add(2, Plain("PropB"));
  DrawAlways(1, 2);
  Make(300);
  Make(300);
  Frames(1);
  ASSERT_EQ(level->propObjList.size(), 2u);
  for (auto& prop : level->propObjList) {
    ASSERT_TRUE(prop);
    EXPECT_EQ(prop->name, "PropB(Clone)");
    EXPECT_FALSE(prop->activeSelf()) << "waiting props are hidden";
  }
  // The draw of index 1 of 2 still applies, so action 400 takes the second prop. The Ref is kept
  // to see whether the object outlives its list entry.
  engine::Ref<GameObject> second = level->propObjList[1];
  BorrakHandleFunction* take = Make(400);
  Frames(1);
  EXPECT_TRUE(take->end);
  ASSERT_EQ(level->propObjList.size(), 1u);
  EXPECT_TRUE(second) << "the prop leaves the list; its hidden object stays";

  level->propObjList.clear();
  take = Make(400);
  Frames(1);
  EXPECT_TRUE(take->end) << "an empty prop list ends it at once";
}

TEST_F(BorrakActionsTest, AWaitingBirdIsLiftedAndKilled) {
  auto* first = MakeBird({-3, 0});
  auto* second = MakeBird({3, -1});
  StartAll();
  level->birdObjList = {first->gameObject(), second->gameObject()};
  engine::Ref<GameObject> taken = second->gameObject();
  DrawAlways(1, 2);
  BorrakHandleFunction* action = Make(200);
  float took = RunUntilEnd(action, 3);
  // About 1 s goes on the lift and 0.1 s on the last wait, which the empty case further down
  // measures alone.
  EXPECT_NEAR(took, 1.1f, 0.05f);
  EXPECT_FALSE(taken) << "the chosen bird died";
  EXPECT_TRUE(first);
  // The list does not shrink, so code that walks birdObjList has to allow for entries whose bird
  // is gone. Pigs differ: a killed pig leaves pigList.
  ASSERT_EQ(level->birdObjList.size(), 2u) << "its entry stays, as an absent object";
  EXPECT_FALSE(level->birdObjList[1]);
  // The bird started at (3, -1), so the lift covers 2 units.
  EXPECT_TRUE(Near(CharacterAt(), {3, 1}, 0.3f)) << "the character went up with it";

  level->birdObjList.clear();
  action = Make(200);
  EXPECT_NEAR(RunUntilEnd(action, 3), 0.1f, 0.05f) << "no waiting bird: only the last wait";
}

TEST_F(BorrakActionsTest, TheShovelDigsUpToThreeBuildingsOneSecondEach) {
  WriteAsset("Prefabs/Sundries/Shovel.json", R"({"name": "Shovel", "components": []})");
  struct Case {
    int buildings;
    int destroyed;
  };
  for (Case c : {Case{2, 2}, Case{5, 3}, Case{0, 0}}) {
    SCOPED_TRACE(c.buildings);
    // Emptied so that buildings left from the case before cannot be picked: the case with five
    // leaves two standing, and the case with none needs an empty list.
    level->buildingList.clear();
    std::vector<engine::Ref<Building::Entity::BuildingEntity>> made;
    for (int i = 0; i < c.buildings; ++i) made.emplace_back(MakeBuilding({-4.0f + 2 * i, -2}));
    StartAll();
    for (auto& b : made) level->AddBuilding(b.get());
    BorrakHandleFunction* action = Make(500);
    Frames(1);
    if (c.buildings > 0) {
      ASSERT_EQ(CountObjects("Shovel"), 1);
      EXPECT_EQ(borrak->transform()->Find("Shovel(Clone)") != nullptr, true) << "it rides with the character";
    }
    // The draws are left random here, so repeated picks can lengthen the run, and with buildings
    // present only a lower bound is checked. One frame has already run before the timing starts,
    // which is why that bound sits a little under 1 s per kill.
    float took = RunUntilEnd(action, 100);
    EXPECT_TRUE(action->end);
    Frames(1);
    int gone = 0;
    for (auto& b : made) gone += !b;
    EXPECT_EQ(gone, c.destroyed);
    EXPECT_EQ(CountObjects("Shovel"), 0) << "the shovel goes with the end";
    // Each kill costs its 1 s; a pick that lands again on a building killed in the same frame
    // costs another; picks of entries already gone cost nothing.
    EXPECT_GE(took, c.destroyed - 0.05f);
    if (c.buildings == 0) {
      EXPECT_LT(took, 0.05f);
    }
  }
}

TEST_F(BorrakActionsTest, APigIsKilledButNeverABoss) {
  auto* boss = MakePig({-3, 0}, 100, "Boss");
  boss->isBoss = true;
  auto* plainA = MakePig({0, -2}, 100, "PlainA");
  auto* plainB = MakePig({4, 1}, 100, "PlainB");
  StartAll();
  // The draw counts plain pigs only: with the boss left out, index 1 is plainB. If the boss were
  // counted, index 1 would be plainA and the check on chosen would fail.
  level->pigList = {boss, plainA, plainB};
  DrawAlways(1, 2);  // the second of the two plain pigs
  engine::Ref<Pig::Entity::PigEntity> chosen = plainB;
  BorrakHandleFunction* action = Make(600);
  EXPECT_NEAR(RunUntilEnd(action, 3), 1, 0.05f);
  Frames(1);
  EXPECT_FALSE(chosen);
  EXPECT_TRUE(Near(CharacterAt(), {4, 1}, 0.5f));
  ASSERT_EQ(level->pigList.size(), 2u);
  EXPECT_EQ(level->pigList[0].get(), boss);
  EXPECT_EQ(level->pigList[1].get(), plainA);

  // Bosses only: it ends at once and stays where it is.
  level->pigList = {boss};
  engine::Vector2 before = CharacterAt();
  action = Make(600);
  Frames(1);
  EXPECT_TRUE(action->end);
  Frames(60);
  EXPECT_TRUE(Near(CharacterAt(), before));
  EXPECT_GT(boss->currentHealth, 0);
}

TEST_F(BorrakActionsTest, APigIsSpawnedAtTheCharacterButNeverABoss) {
  // King is a boss and drops out before the draw: index 1 of the two templates left is PlainFour,
  // hence the id 4 below.
  LevelCommonStatic::pigPrefabDic.Add(5, PigTemplate("King", 5, true));
  LevelCommonStatic::pigPrefabDic.Add(1, PigTemplate("PlainOne", 1, false));
  LevelCommonStatic::pigPrefabDic.Add(4, PigTemplate("PlainFour", 4, false));
  borrak->transform()->setPosition({2, 1.5f, 0});
  DrawAlways(1, 2);  // the second plain template
  BorrakHandleFunction* action = Make(700);
  Frames(1);
  EXPECT_TRUE(action->end);
  ASSERT_EQ(level->pigList.size(), 1u);
  auto* pig = level->pigList[0].get();
  EXPECT_EQ(pig->id, 4);
  EXPECT_EQ(pig->transform()->parent(), pigRoot->transform());
  EXPECT_TRUE(Near(At(pig), {2, 1.5f}));

  // Boss templates only: nothing spawned.
  LevelCommonStatic::pigPrefabDic.clear();
  LevelCommonStatic::pigPrefabDic.Add(5, PigTemplate("King", 5, true));
  action = Make(700);
  Frames(1);
  EXPECT_TRUE(action->end);
  EXPECT_EQ(level->pigList.size(), 1u);
}

TEST_F(BorrakActionsTest, ScoreIsAddedAndDoubledUnderDoubleScore) {
  struct Case {
    int id;
    bool doubled;
    float gain;
  };
  for (Case c :
       {Case{800, false, 10000}, Case{800, true, 20000}, Case{900, false, 1000000}, Case{900, true, 2000000}}) {
    SCOPED_TRACE(c.id);
    common->doubleScore = c.doubled;
    // Starting from 5 tells adding from overwriting, and shows that only the gain is doubled:
    // action 800 gives 10005, or 20005 under doubleScore, not 20010.
    level->score = 5;
    BorrakHandleFunction* action = Make(c.id);
    Frames(1);
    EXPECT_TRUE(action->end);
    EXPECT_FLOAT_EQ(level->score, 5 + c.gain);
  }
}

TEST_F(BorrakActionsTest, TenHopsDropTenPlainPigsInAboutTwoSeconds) {
  LevelCommonStatic::pigPrefabDic.Add(5, PigTemplate("King", 5, true));
  LevelCommonStatic::pigPrefabDic.Add(4, PigTemplate("Plain", 4, false));
  BorrakHandleFunction* action = Make(1000);
  float took = RunUntilEnd(action, 5);
  // A wait ends on the first frame at or past its 0.2 s, so each hop may run a little over and the
  // sum of ten can drift above 2 s; the 0.25 allows for that.
  EXPECT_NEAR(took, 2, 0.25f);  // ten waits of 0.2 s, each ending on a frame
  ASSERT_EQ(level->pigList.size(), 10u);
  std::set<std::pair<int, int>> places;
  for (auto& pig : level->pigList) {
    ASSERT_TRUE(pig);
    EXPECT_EQ(pig->id, 4);
    EXPECT_FALSE(pig->isBoss);
    engine::Vector2 p = At(pig.get());
    EXPECT_TRUE(p.x >= -8.5f && p.x <= 8.5f && p.y >= -4.5f && p.y <= 4.5f);
    // Places are compared on a grid of 0.01 units: an x of 1.234 becomes 123. Two hops can end in
    // the same cell, so 9 different places are enough for ten pigs.
    places.insert({static_cast<int>(p.x * 100), static_cast<int>(p.y * 100)});
  }
  EXPECT_GE(places.size(), 9u) << "one pig after each hop, each where that hop ended";

  // Without a template of id 4, it ends at once.
  LevelCommonStatic::pigPrefabDic.clear();
  LevelCommonStatic::pigPrefabDic.Add(5, PigTemplate("King", 5, true));
  action = Make(1000);
  Frames(1);
  EXPECT_TRUE(action->end);
  EXPECT_EQ(level->pigList.size(), 10u);
}

TEST_F(BorrakActionsTest, HealthIsWrittenDirectlyAboveTheMaximum) {
  body->maxHealth = 500;  // the fixture's character body
  Frames(1);
  body->currentHealth = 120;
  BorrakHandleFunction* action = Make(1100);
  Frames(1);
  EXPECT_TRUE(action->end);
  // The action writes 5000 past the maximum of 500 with no limit applied. ChangeHealth() below
  // does apply one: 5000 - 1 = 4999 is still above 500 and gets cut.
  EXPECT_FLOAT_EQ(body->currentHealth, 5000);
  EXPECT_FLOAT_EQ(body->maxHealth, 500);
  // The next change brings it back within range.
  body->ChangeHealth(-1);
  EXPECT_LE(body->currentHealth, 500);

  // From here on body must not be used again. The frame lets the removal take effect before the
  // next action looks for a body.
  engine::Destroy(body);
  Frames(1);
  action = Make(1100);
  Frames(1);
  EXPECT_TRUE(action->end) << "no body: nothing to set";
}

TEST_F(BorrakActionsTest, AnObsidianBlockIsDroppedAmongTheBuildings) {
  borrak->transform()->setPosition({-1, 2, 0});
  // No template yet: nothing.
  BorrakHandleFunction* action = Make(1200);
  Frames(1);
  EXPECT_TRUE(action->end);
  EXPECT_EQ(CountObjects("MC_Obsidian"), 0);

  // The same action has just run without effect. Writing the asset now is enough for the next one
  // to work, so the template is looked up when an action acts and the earlier miss does not stick.
  WriteAsset("Prefabs/Sundries/MC_Obsidian.json", R"({"name": "MC_Obsidian", "components": []})");
  action = Make(1200);
  Frames(1);
  EXPECT_TRUE(action->end);
  ASSERT_EQ(CountObjects("MC_Obsidian"), 1);
  engine::Transform* block = buildingRoot->transform()->Find("MC_Obsidian(Clone)");
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(Near(At(block), {-1, 2}));

  // No "Building" root: nothing.
  engine::Destroy(buildingRoot);
  // Destroying the root takes its child objects along, so the count of 0 below covers the block
  // from the step before as well as a new one that might have landed without a parent.
  Frames(1);
  action = Make(1200);
  Frames(1);
  EXPECT_TRUE(action->end);
  EXPECT_EQ(CountObjects("MC_Obsidian"), 0);
}

TEST_F(BorrakActionsTest, AnActionQueuedBehindAWaitActsInTheNextFrame) {
  behaviors->PushBehavior(behaviors->CreateWait(4), NextTrigger::Queue);
  auto action = behaviors->CreateHandle(manager->GetBorrakHandle(800, false));
  behaviors->PushBehavior(action, NextTrigger::Queue);
  EXPECT_FLOAT_EQ(level->score, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(level->score, 10000) << "it acted while the wait still runs";
  EXPECT_EQ(behaviors->currentBehaviorType, Borrak::Enum::BehaviorType::Wait);
  // available marks the action's turn, not that it has acted: it is false here although the score
  // has already changed, and BehaviorEnd() turns it true. Code that needs to know whether the
  // effect has happened cannot go by it.
  EXPECT_FALSE(action->handleFunction->available);
  behaviors->BehaviorEnd();
  EXPECT_TRUE(action->handleFunction->available) << "its turn only shows its skin";
  EXPECT_FLOAT_EQ(level->score, 10000);
}

}  // namespace
}  // namespace borraktest
