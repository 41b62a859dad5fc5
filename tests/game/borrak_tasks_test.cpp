// The character's tree tasks: what the assign step queues (with scripted draws), and the whole
// character (both managers and its shipped tree) in a small headless scene.
#include <gtest/gtest.h>

#include "Scripts/Borrak/BehaviorTree/Action/Assign.h"
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunction.h"
#include "borrak_fixture.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/core/Time.h"

namespace borraktest {
namespace {

using Borrak::BehaviorTree::Action::Assign;
using Borrak::Enum::AssignBehaviorMode;
using Borrak::Enum::BehaviorType;
using Borrak::Enum::NextTrigger;
using Borrak::Enum::SayType;

class BorrakTasksTest : public BorrakTest {
 protected:
  void SetUp() override {
    BorrakTest::SetUp();
    UseBorrakTables({{"normal", json::array({LineRow(1, 0)})}, {"handle", json::array({HandleRow(150)})}});
    BuildCharacter();
    borrak->transform()->setPosition({0, 0, 0});
    behaviors->movePositionLeftUp = {-8, 6};
    behaviors->movePositionRightDown = {8, -2};
  }
  // The kind the assign step started, after which the behaviour is ended again.
  BehaviorType AssignOnce(Assign& assign) {
    EXPECT_EQ(assign.OnUpdate(), engine::behaviour::TaskStatus::Success);
    BehaviorType started = behaviors->currentBehaviorType;
    if (started != BehaviorType::None) behaviors->BehaviorEnd();
    return started;
  }
};

TEST_F(BorrakTasksTest, WaitAndMoveAlternateStartingWithAWait) {
  behaviors->assignBehaviorMode = AssignBehaviorMode::WaitAndMove;
  Assign assign;
  std::vector<BehaviorType> kinds;
  for (int i = 0; i < 5; ++i) kinds.push_back(AssignOnce(assign));
  EXPECT_EQ(kinds, (std::vector<BehaviorType>{BehaviorType::Wait, BehaviorType::Move, BehaviorType::Wait,
                                              BehaviorType::Move, BehaviorType::Wait}));
  // With mode None nothing is added, and the turn does not move on.
  behaviors->assignBehaviorMode = AssignBehaviorMode::None;
  EXPECT_EQ(AssignOnce(assign), BehaviorType::None);
  EXPECT_EQ(assign._currentBehavior, 1);
}

TEST_F(BorrakTasksTest, TheTenthRollAlwaysHits) {
  ScriptDraws();
  Assign assign;
  // Every roll draws the largest value: a miss while the chance is below 1.
  for (int roll = 1; roll <= 9; ++roll) {
    SCOPED_TRACE(roll);
    Draw(FloatDraw(1));
    if (roll % 2 == 0) {  // a move: its place first
      Draw(FloatDraw(0.9));
      Draw(FloatDraw(0.5));
    }
    Draw(FloatDraw(0.5));  // the wait's or the move's duration
    EXPECT_EQ(AssignOnce(assign), roll % 2 ? BehaviorType::Wait : BehaviorType::Move);
    EXPECT_EQ(drawsLeft(), 0u);
  }
  EXPECT_GT(behaviors->talkAndHandleProbability, 1.0f);
  Draw(FloatDraw(1));
  DrawInt(0, 10);  // a line rather than an action
  EXPECT_EQ(AssignOnce(assign), BehaviorType::Talk);
  EXPECT_FLOAT_EQ(behaviors->talkAndHandleProbability, 0.1f);

  // A hit with an action drawn, and a hit that finds nothing still resets the chance.
  behaviors->talkAndHandleProbability = 1;
  Draw(FloatDraw(0.5));
  DrawInt(7, 10);
  EXPECT_EQ(AssignOnce(assign), BehaviorType::Handle);
  manager->borrakSayDic[SayType::Normal].clear();
  behaviors->talkAndHandleProbability = 1;
  Draw(FloatDraw(0.5));
  DrawInt(0, 10);
  EXPECT_EQ(AssignOnce(assign), BehaviorType::None);
  EXPECT_FLOAT_EQ(behaviors->talkAndHandleProbability, 0.1f);
}

TEST_F(BorrakTasksTest, AHitServesThePredictedBehaviourFirst) {
  ScriptDraws();
  auto predicted = behaviors->CreateWait(3);
  behaviors->PushBehavior(predicted, NextTrigger::Prediction);
  behaviors->talkAndHandleProbability = 1;
  Draw(FloatDraw(0.5));
  Assign assign;
  EXPECT_EQ(assign.OnUpdate(), engine::behaviour::TaskStatus::Success);
  EXPECT_EQ(behaviors->currentBehavior, predicted);
  EXPECT_TRUE(behaviors->predictionQueue.empty());
  EXPECT_EQ(drawsLeft(), 0u);
}

TEST_F(BorrakTasksTest, NothingIsAddedWhileBehavioursWait) {
  for (NextTrigger trigger : {NextTrigger::Queue, NextTrigger::Immediate}) {
    behaviors->PushBehavior(behaviors->CreateWait(3), NextTrigger::Queue);
    behaviors->PushBehavior(behaviors->CreateWait(3), trigger);
    ScriptDraws();
    drawsTaken = 0;
    Assign assign;
    assign.OnUpdate();
    EXPECT_EQ(behaviors->behaviorQueue.size() + behaviors->immediateQueue.size(), 1u);
    EXPECT_FLOAT_EQ(behaviors->talkAndHandleProbability, 0.1f);
    EXPECT_EQ(drawsTaken, 0);
    behaviors->behaviorQueue.clear();
    behaviors->immediateQueue.clear();
    behaviors->BehaviorEnd();
  }
}

// The character, its managers and its shipped tree, run for a minute of game time.
class BorrakSceneTest : public BorrakTasksTest {
 protected:
  void SetUp() override {
    BorrakTasksTest::SetUp();
    behaviors->assignBehaviorMode = AssignBehaviorMode::WaitAndMove;
    tree = behaviors->gameObject()->AddComponent<engine::behaviour::BehaviorTree>();
    tree->tree = "BehaviorTree/Borrak";
  }
  engine::Vector2 Where() const { return borrak->GetComponent<engine::Rigidbody2D>()->position(); }
  // A bubble that counts what the tasks ask of it.
  struct CountingBubble : Borrak::Manager::BorrakSayDialogBox {
    int opens = 0, updates = 0, closes = 0;
    void Open() override { ++opens; }
    void Update() override { ++updates; }
    void Close() override { ++closes; }
  };
  // The counting bubble in place and a line pushed Immediate, running after two frames.
  std::shared_ptr<Borrak::Entity::BorrakBehaviorEntity> SpeakAQueuedLine(const std::shared_ptr<CountingBubble>& b) {
    Borrak::Manager::BorrakManager::borrakSayDialogBox = b;
    Frames(1);
    auto line = behaviors->CreateTalk(manager->GetBorrakSay(1, SayType::Normal, false));
    behaviors->PushBehavior(line, NextTrigger::Immediate);
    Frames(2);
    return line;
  }
  engine::behaviour::BehaviorTree* tree = nullptr;
};

TEST_F(BorrakSceneTest, AMinuteOfWaitsAndMovesAndALineCuttingIn) {
  struct Started {
    BehaviorType kind;
    float at;
    engine::Vector2 from, target;
    engine::Vector2 to;  // where it was when the next behaviour started
    std::string state;   // the animator's state a frame after it started
  };
  std::vector<Started> started;
  std::shared_ptr<Borrak::Entity::BorrakBehaviorEntity> seen;
  auto watch = [&] {
    if (!started.empty() && started.back().state.empty() && engine::Time::time() > started.back().at)
      started.back().state = manager->animator()->GetCurrentAnimatorStateInfo().name;
    if (behaviors->currentBehavior == seen) return;
    if (!started.empty()) started.back().to = Where();
    seen = behaviors->currentBehavior;
    if (seen) started.push_back({seen->type, engine::Time::time(), Where(), seen->targetPosition, {}, ""});
  };
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Frames(1);
    watch();
  }
  // A line pushed now starts at the next tick, cutting the running wait or move short.
  auto line = behaviors->CreateTalk(manager->GetBorrakSay(1, SayType::Normal, false));
  behaviors->PushBehavior(line, NextTrigger::Immediate);
  size_t cutAt = started.size();
  Frames(1);
  watch();
  ASSERT_EQ(started.size(), cutAt + 1);
  EXPECT_EQ(started.back().kind, BehaviorType::Talk);
  EXPECT_TRUE(line->sayFunction->available);
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Frames(1);
    watch();
  }

  ASSERT_GT(started.size(), 10u);
  EXPECT_EQ(started.front().kind, BehaviorType::Wait);
  int talks = 0;
  for (size_t i = 0; i + 1 < started.size(); ++i) {
    const Started& s = started[i];
    SCOPED_TRACE(testing::Message() << "behaviour " << i << " at " << s.at);
    const char* states[] = {"", "Idle", "Move", "Talk", "Idle"};
    EXPECT_EQ(s.state, states[static_cast<int>(s.kind)]);
    if (s.kind == BehaviorType::Talk) {
      ++talks;
      EXPECT_NEAR(started[i + 1].at - s.at, 5, 0.05f);  // no voice: 5 s
      continue;
    }
    EXPECT_TRUE(s.kind == BehaviorType::Wait || s.kind == BehaviorType::Move);
    // The turns alternate, apart from the one the line cut short.
    if (i + 1 != cutAt && started[i + 1].kind != BehaviorType::Talk) {
      EXPECT_NE(started[i + 1].kind, s.kind);
    }
    if (s.kind == BehaviorType::Move && i + 1 != cutAt) {
      EXPECT_GT((s.target - s.from).Magnitude(), 2);
      EXPECT_GT((s.to - s.from).Magnitude(), 2 - 0.01f);
      EXPECT_LT((s.to - s.target).Magnitude(), 0.05f);
    }
    if (i + 1 != cutAt) {
      float length = started[i + 1].at - s.at;
      EXPECT_GE(length, 2 - 0.05f);
      EXPECT_LE(length, 6 + 0.05f);
    }
  }
  EXPECT_EQ(talks, 1);
  EXPECT_EQ(log.Count("Borrak行为树已启用"), 1);
  EXPECT_GE(log.Count("开始移动"), 3);
}

TEST_F(BorrakSceneTest, TheTreeStandsStillWhilePausedAndStopsWhenDisabled) {
  Frames(2);
  ASSERT_EQ(behaviors->currentBehaviorType, BehaviorType::Wait);
  auto wait = behaviors->currentBehavior;
  engine::Time::setTimeScale(0);
  Frames(60 * 10);
  EXPECT_EQ(behaviors->currentBehavior, wait);
  engine::Time::setTimeScale(1);

  // Cleared: the running behaviour finishes, and nothing follows it.
  behaviors->enabled = false;
  Frames(60 * 8);
  EXPECT_EQ(behaviors->currentBehaviorType, BehaviorType::None);
  EXPECT_TRUE(behaviors->behaviorQueue.empty());
  Frames(60 * 5);
  EXPECT_EQ(behaviors->currentBehaviorType, BehaviorType::None);
}

TEST_F(BorrakSceneTest, AQueuedLineDrivesTheBubbleFromOpenToClose) {
  auto bubble = std::make_shared<CountingBubble>();
  auto line = SpeakAQueuedLine(bubble);
  ASSERT_EQ(behaviors->currentBehavior, line);
  EXPECT_EQ(bubble->opens, 1);
  EXPECT_EQ(bubble->closes, 0);
  Frames(60 * 5);
  EXPECT_EQ(bubble->opens, 1);
  EXPECT_EQ(bubble->closes, 1);
  EXPECT_GT(bubble->updates, 60 * 4);
  EXPECT_NE(behaviors->currentBehavior, line);
  Frames(1);
  EXPECT_FALSE(line->sayFunction);  // the behaviour's end destroyed the player
}

TEST_F(BorrakSceneTest, ALineSaidAtOnceKeepsTheBubbleWhenTheQueuedLineItCutEnds) {
  auto bubble = std::make_shared<CountingBubble>();
  auto line = SpeakAQueuedLine(bubble);
  ASSERT_EQ(behaviors->currentBehavior, line);
  ASSERT_EQ(bubble->opens, 1);

  // Said at once: the queued line is cut short and its task ends, but the bubble is the new line's.
  manager->Talk("我来个空中回旋", 1.0f);
  Frames(3);
  EXPECT_NE(behaviors->currentBehavior, line);
  EXPECT_EQ(bubble->opens, 2);
  EXPECT_EQ(bubble->closes, 0) << "the queued line's end must not close the line said at once";
  Frames(60);
  EXPECT_EQ(bubble->closes, 1) << "the line said at once closes its own bubble when it ends";
}

TEST_F(BorrakSceneTest, AMoveWithNowhereToGoIsDroppedAndTheTurnGoesOn) {
  // Every point of this box lies within 2 of the character.
  behaviors->movePositionLeftUp = {-1, 1};
  behaviors->movePositionRightDown = {1, -1};
  behaviors->minWaitTime = behaviors->maxWaitTime = 1;
  std::vector<BehaviorType> kinds;
  std::shared_ptr<Borrak::Entity::BorrakBehaviorEntity> seen;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    Frames(1);
    if (behaviors->currentBehavior != seen && (seen = behaviors->currentBehavior)) kinds.push_back(seen->type);
  }
  // Waits only: each move's search failed, was reported, and the next turn queued a wait.
  ASSERT_GE(kinds.size(), 2u);
  for (BehaviorType kind : kinds) EXPECT_EQ(kind, BehaviorType::Wait);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "未找到Borrak可以移动的位置。"));
}

TEST_F(BorrakSceneTest, AMoveEndedEarlyFinishesWithoutItsTween) {
  // Straight to a move of 4 s.
  behaviors->PushBehavior(behaviors->CreateMove({5, 0}, 4, false), NextTrigger::Queue);
  Frames(30);
  auto move = behaviors->currentBehavior;
  ASSERT_EQ(move->type, BehaviorType::Move);
  ASSERT_TRUE(move->currentMoveTweenerCore.IsActive());
  engine::Vector2 stoppedAt = Where();
  behaviors->ForceEndCurrentBehavior();
  Frames(1);
  EXPECT_NE(behaviors->currentBehavior, move);
  EXPECT_LT((Where() - stoppedAt).Magnitude(), 0.2f);  // it stopped where it was

  // A move force-ended before it began takes no time.
  behaviors->BehaviorEnd();
  auto quick = behaviors->CreateMove({-5, 0}, 4, false);
  behaviors->PushBehavior(quick, NextTrigger::Queue);
  quick->ForceEndCurrentBehavior();
  for (int i = 0; i < 10 && behaviors->currentBehavior == quick; ++i) Frames(1);
  EXPECT_NE(behaviors->currentBehavior, quick);
}

}  // namespace
}  // namespace borraktest
