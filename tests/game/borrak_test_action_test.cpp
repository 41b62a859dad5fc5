// The test action and the test effect, which no record reaches and code drives directly; the
// timed effects' own rules; and what keeps an action or an effect from hanging: a character
// that is gone, a throw inside an action.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Scripts/Borrak/Entity/Buff/BorrakBuffFunction.h"
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle000.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "borrak_level_fixture.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace borraktest {
namespace {

using Borrak::Entity::Handle::BorrakHandleFunction;
using Borrak::Entity::Handle::Data::BorrakHandle000;
using engine::GameObject;
using Level::Static::LevelCommonStatic;

class BorrakTestActionTest : public BorrakLevelTest {
 protected:
  // Built on a child object of the manager and not pushed as a behaviour, so no queue gives it its
  // turn: a test has to call Activation itself.
  BorrakHandle000* MakeTestAction() {
    GameObject* go = GameObject::Create("TestAction");
    go->transform()->SetParent(manager->transform(), false);
    return go->AddComponent<BorrakHandle000>();
  }
  bool Running(int id) {
    auto it = manager->currentBorrakBuffDic.find(id);
    return it != manager->currentBorrakBuffDic.end() && it->second;
  }
  // Runs whole seconds of 1/60 s frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(BorrakTestActionTest, TheTestActionRunsThreeCyclesAndEndsAsTheFourthMoves) {
  behaviors->effectWeight = behaviors->selectWeight = 0;  // its random line is the one normal line
  BorrakHandle000* action = MakeTestAction();
  Frames(1);
  EXPECT_FALSE(action->end) << "it does nothing before its turn";
  EXPECT_EQ(action->_moveCount, 0);
  action->Activation();
  // Measured from the activation in game time, so the 20 s frozen below add nothing to the 24 s
  // expected at the end.
  float began = engine::Time::time();
  engine::Vector2 start = CharacterAt();
  Frames(1);  // the first cycle starts: a move
  EXPECT_EQ(action->_moveCount, 1);
  Seconds(1.1f);
  EXPECT_TRUE(Running(100)) << "after 1 s it speaks and starts the effect";
  ASSERT_TRUE(behaviors->currentSayEntity);
  EXPECT_EQ(behaviors->currentSayEntity->content, "我说话");
  EXPECT_EQ(behaviors->currentSayEntity->soundName, "150");
  EXPECT_TRUE(log.Contains("默认持续时间5"));
  EXPECT_TRUE(log.Contains("Buff1开始了"));
  EXPECT_GT((CharacterAt() - start).Magnitude(), 2);
  // The time stop holds the action and its effect where they are.
  engine::Time::setTimeScale(0);
  Seconds(20);
  EXPECT_TRUE(Running(100));
  EXPECT_EQ(action->_moveCount, 1);
  engine::Time::setTimeScale(1);
  // About 2.1 s into the cycle: the effect started at 1 s is stopped at 2 s, long before its own
  // duration is up.
  Seconds(1);
  EXPECT_FALSE(Running(100)) << "a second later it stops it again";
  EXPECT_EQ(log.Count("Buff1结束了"), 1);
  Seconds(4);
  ASSERT_TRUE(behaviors->currentSayEntity);
  EXPECT_EQ(behaviors->currentSayEntity->id, 1) << "then a random line";
  // Three cycles of 8 s of game time; the fourth's move ends it at the next frame.
  Seconds(14);
  EXPECT_FALSE(action->end);
  // About 20.1 s have run, inside the third cycle, which lasts from 16 to 24 s. The fourth move
  // still raises _moveCount to 4, but the action ends before a fourth effect starts, hence three
  // starts and three ends.
  RunUntilEnd(action, 5);
  EXPECT_NEAR(engine::Time::time() - began, 24, 0.3f);
  EXPECT_EQ(action->_moveCount, 4);
  EXPECT_TRUE(action->end);
  EXPECT_EQ(log.Count("Buff1开始了"), 3);
  EXPECT_EQ(log.Count("Buff1结束了"), 3);
  EXPECT_TRUE(log.Contains("默认持续时间10")) << "the test effect keeps its 10 s for later starts";
}

TEST_F(BorrakTestActionTest, TheTestEffectLastsTenSecondsOfGameTime) {
  manager->AddBorrakBuff(100, -1, -1);
  Frames(1);
  EXPECT_TRUE(log.Contains("默认持续时间5")) << "the table's duration, then 10 s";
  EXPECT_FLOAT_EQ(manager->GetBorrakBuff(100)->duration, 10);
  Seconds(6);
  engine::Time::setTimeScale(0);  // the time stop
  Seconds(30);
  EXPECT_TRUE(Running(100));
  engine::Time::setTimeScale(1);
  // With the first frame and the 6 s before, this makes about 9.92 s; the 0.2 s further on brings
  // it to 10.12. The frozen 30 s count for nothing.
  Seconds(3.9f);
  EXPECT_TRUE(Running(100));
  EXPECT_FALSE(log.Contains("Buff1结束了"));
  Seconds(0.2f);
  EXPECT_FALSE(Running(100));
  EXPECT_EQ(log.Count("Buff1结束了"), 1);
}

TEST_F(BorrakTestActionTest, TheDeveloperLogNamesEachEffectStartBeforeTheEffectsOwnLines) {
  manager->AddBorrakBuff(5, -1, -1);
  manager->AddBorrakBuff(100, -1, -1);
  manager->AddBorrakBuff(5, -1, -1);  // already running: refused, so no second start
  Frames(1);
  EXPECT_EQ(log.Count("角色效果 5 effect"), 1);
  EXPECT_EQ(log.Count("角色效果 100 effect"), 1);
  auto& lines = log.lines();
  // Gives the first log line holding the text; comparing two such positions tells which was
  // written first.
  auto at = [&](const std::string& part) {
    return std::find_if(lines.begin(), lines.end(), [&](auto& l) { return l.second.find(part) != std::string::npos; });
  };
  EXPECT_LT(at("角色效果 100 "), at("默认持续时间5")) << "named before the test effect's own start lines";
  Seconds(3.1f);
  EXPECT_FALSE(Running(5));
  EXPECT_EQ(log.Count("角色效果 5 "), 1) << "running and ending write nothing more";
  manager->AddBorrakBuff(5, -1, -1);
  Frames(1);
  EXPECT_EQ(log.Count("角色效果 5 effect"), 2) << "started again, named again";
}

TEST_F(BorrakTestActionTest, AnEffectEndedAndRestartedInOneFrameKeepsTheNewStart) {
  manager->AddBorrakBuff(100, -1, -1);
  Seconds(1);
  // The end runs inside this call, so the log shows it with no frame between. The start that
  // follows in the same frame gets an entry of its own, which the old effect's removal must not
  // touch.
  manager->RemoveBorrakBuff(100);
  EXPECT_EQ(log.Count("Buff1结束了"), 1) << "its end runs at once";
  manager->AddBorrakBuff(100, -1, -1);
  auto fresh = manager->currentBorrakBuffDic[100];
  Frames(2);
  EXPECT_TRUE(fresh);
  EXPECT_EQ(manager->currentBorrakBuffDic[100], fresh);
  Seconds(10.1f);
  EXPECT_FALSE(Running(100)) << "the new start lasts its own 10 s";
}

TEST_F(BorrakTestActionTest, AnEffectAskedToEndAsItsTimeRunsOutEndsTwiceAndLeavesALaterStartAlone) {
  manager->AddBorrakBuff(100, -1, -1);
  // Held as a Ref so that its destruction can be seen later, when the map's entry already belongs
  // to the second start.
  engine::Ref<Borrak::Entity::Buff::BorrakBuffFunction> first = manager->currentBorrakBuffDic[100];
  Frames(1);
  // One frame adds about 0.017 s, which carries 9.999 past the 10 s limit, so the time runs out in
  // the very frame after the removal.
  first->currentTime = 9.999f;  // its time runs out in the next frame
  // Asked to end, and started again, before that frame's update.
  manager->RemoveBorrakBuff(100);
  manager->AddBorrakBuff(100, -1, -1);
  auto second = manager->currentBorrakBuffDic[100];
  Frames(1);
  EXPECT_EQ(log.Count("Buff1结束了"), 2) << "once asked, once as its time ran out";
  Frames(1);
  EXPECT_FALSE(first) << "destroyed once, at the end of a frame";
  EXPECT_TRUE(second);
  EXPECT_EQ(manager->currentBorrakBuffDic[100], second) << "the old effect's second end took out no other entry";
}

TEST_F(BorrakTestActionTest, ActionsWhoseCharacterIsGoneSkipAndEnd) {
  LevelCommonStatic::pigPrefabDic.Add(4, PigTemplate("Plain", 4, false));
  auto* pig = MakePig({3, 0});
  StartAll();
  level->pigList = {pig};
  engine::Destroy(borrak);
  // The frame lets the character's destruction take effect before the actions are made, so they
  // start without one.
  Frames(1);
  std::vector<BorrakHandleFunction*> actions;
  for (int id : {100, 500, 600, 700, 800, 1000, 1200}) actions.push_back(Make(id));
  Frames(1);
  for (auto* a : actions) {
    SCOPED_TRACE(a->ClassName());
    EXPECT_TRUE(a->end);
  }
  // Score, pig list and the pig's health together show that none of the actions did its work
  // before ending.
  EXPECT_FLOAT_EQ(level->score, 0);
  EXPECT_EQ(level->pigList.size(), 1u);
  EXPECT_GT(pig->currentHealth, 0);
  EXPECT_EQ(log.Count("角色行动"), 0) << "an action that does nothing is not named as acting";
}

TEST_F(BorrakTestActionTest, AnActionWhoseCharacterGoesWhileItRunsStops) {
  auto* pig = MakePig({3, 0});
  StartAll();
  level->pigList = {pig};
  engine::Ref<Pig::Entity::PigEntity> target = pig;
  BorrakHandleFunction* action = Make(600);
  // Half a second leaves action 600 still running, so the character's destruction falls in the
  // middle of its work.
  Seconds(0.5f);
  EXPECT_FALSE(action->end);
  engine::Destroy(borrak);
  Frames(1);
  Frames(1);
  EXPECT_TRUE(action->end);
  Seconds(1);
  EXPECT_TRUE(target) << "the rest of its work is skipped";
}

TEST_F(BorrakTestActionTest, AnEffectWhoseCharacterIsGoneEnds) {
  manager->AddBorrakBuff(100, -1, -1);
  Frames(1);
  engine::Destroy(borrak);
  Frames(2);
  EXPECT_FALSE(Running(100));
  // The entry itself has to be gone, not just the effect it refers to; Running alone cannot tell
  // the two apart.
  EXPECT_EQ(manager->currentBorrakBuffDic.count(100), 0u);
  EXPECT_EQ(log.Count("Buff1结束了"), 1);
}

TEST_F(BorrakTestActionTest, AThrowInsideAnActionEndsItAndIsLogged) {
  // No free place to move to: the roaming box is a point.
  behaviors->movePositionLeftUp = behaviors->movePositionRightDown = CharacterAt();
  // With both corners at the character's position, the search for a place has only that one point
  // to offer, and fails.
  LevelCommonStatic::pigPrefabDic.Add(4, PigTemplate("Plain", 4, false));
  BorrakHandleFunction* hops = Make(1000);
  // Two different actions fail the same way, so each must end and be logged under its own class
  // name, with neither stopping the other.
  BorrakHandle000* test = MakeTestAction();
  test->Activation();
  Frames(2);
  EXPECT_TRUE(hops->end);
  EXPECT_TRUE(test->end);
  EXPECT_TRUE(level->pigList.empty()) << "no hop, no pig";
  EXPECT_TRUE(log.Contains("Borrak.Entity.Handle.Data.BorrakHandle1000: 未找到Borrak可以移动的位置。"));
  EXPECT_TRUE(log.Contains("Borrak.Entity.Handle.Data.BorrakHandle000: 未找到Borrak可以移动的位置。"));
}

}  // namespace
}  // namespace borraktest
