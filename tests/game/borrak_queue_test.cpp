// The character's behaviour queues: the three triggers while idle and busy, cutting the running
// behaviour short, refused pushes, the order of service and what a behaviour's end destroys.
#include <gtest/gtest.h>

#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunction.h"
#include "borrak_fixture.h"
#include "engine/core/ClassRegistry.h"
#include "engine/tween/TweenBody.h"

namespace borraktest {
namespace {

using Borrak::Enum::BehaviorType;
using Borrak::Enum::NextTrigger;
using Borrak::Enum::SayType;
using Behavior = Borrak::Manager::BorrakBehaviorManager::BehaviorPtr;

// An action of its own that counts when it acts and when its turn comes.
struct ActionCounts {
  int starts = 0, activations = 0;
};
// Shared by the whole file because the character makes the action itself from record 300, so a
// test has no chance to hand it a counter. SetUp sets it back to zero so that no test sees
// another's counts.
ActionCounts actionCounts;
// It ends itself in OnStart, so it may already be over when its turn comes; the separate
// activation count tells the two moments apart.
class BorrakHandle300 : public Borrak::Entity::Handle::BorrakHandleFunctionDefault {
  ENGINE_CLASS(BorrakHandle300, "Borrak.Entity.Handle.Data.BorrakHandle300")
 public:
  void OnStart() override {
    ++actionCounts.starts;
    HandleEnd();
  }
  void OnActivation() override { ++actionCounts.activations; }
};

class BorrakQueueTest : public BorrakTest {
 protected:
  void SetUp() override {
    BorrakTest::SetUp();
    actionCounts = {};
    engine::ClassRegistry::Register<BorrakHandle300>();
    UseBorrakTables({{"normal", json::array({LineRow(1, 0), LineRow(2, 0)})},
                     {"select", json::array({SelectRow(3, 0, {{"limit_time", 10}})})},
                     {"handle", json::array({HandleRow(300)})}});
    BuildCharacter();
  }
  Behavior Wait(float seconds = 4) { return behaviors->CreateWait(seconds); }
  Behavior Talk(int id, SayType type = SayType::Normal) {
    return behaviors->CreateTalk(manager->GetBorrakSay(id, type, false));
  }
};

TEST_F(BorrakQueueTest, EachTriggerIdleAndBusy) {
  struct Case {
    NextTrigger trigger;
    bool busy;
    BehaviorType runningAfter;
    size_t immediate, queued, predicted;
    float runningDuration;  // the running wait's duration after the push (busy only)
  };
  // Only an Immediate push onto a running behaviour cuts it: the wait's 4 drops to 0, yet it stays
  // the running one and the line waits in the immediate queue. A prediction is stored even when
  // idle and starts nothing. 7 is none of the three triggers, and such a push leaves no trace.
  const Case cases[] = {
      {NextTrigger::Queue, false, BehaviorType::Talk, 0, 0, 0, 0},
      {NextTrigger::Queue, true, BehaviorType::Wait, 0, 1, 0, 4},
      {NextTrigger::Immediate, false, BehaviorType::Talk, 0, 0, 0, 0},
      {NextTrigger::Immediate, true, BehaviorType::Wait, 1, 0, 0, 0},
      {NextTrigger::Prediction, false, BehaviorType::None, 0, 0, 1, 0},
      {NextTrigger::Prediction, true, BehaviorType::Wait, 0, 0, 1, 4},
      {static_cast<NextTrigger>(7), false, BehaviorType::None, 0, 0, 0, 0},
      {static_cast<NextTrigger>(7), true, BehaviorType::Wait, 0, 0, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "trigger " << static_cast<int>(c.trigger) << (c.busy ? " busy" : " idle"));
    // All cases share one character, so the state is emptied by hand; BehaviorEnd would not do,
    // since it starts whatever is queued next.
    behaviors->immediateQueue.clear();
    behaviors->behaviorQueue.clear();
    behaviors->predictionQueue.clear();
    behaviors->currentBehavior.reset();
    behaviors->currentBehaviorType = BehaviorType::None;
    Behavior wait = Wait();
    if (c.busy) behaviors->PushBehavior(wait, NextTrigger::Queue);
    Behavior talk = Talk(1);
    behaviors->PushBehavior(talk, c.trigger);
    EXPECT_EQ(behaviors->currentBehaviorType, c.runningAfter);
    EXPECT_EQ(behaviors->immediateQueue.size(), c.immediate);
    EXPECT_EQ(behaviors->behaviorQueue.size(), c.queued);
    EXPECT_EQ(behaviors->predictionQueue.size(), c.predicted);
    // When idle the wait was never pushed and keeps its 4, so the 0 in those rows is not compared.
    if (c.busy) {
      EXPECT_EQ(wait->duration, c.runningDuration);
    }
    if (c.runningAfter == BehaviorType::Talk) {
      EXPECT_EQ(behaviors->currentSayEntity, talk->sayEntity);
      EXPECT_TRUE(talk->sayFunction->available);
    } else {
      EXPECT_FALSE(talk->sayFunction->available);  // a line waiting its turn is silent
    }
  }
}

TEST_F(BorrakQueueTest, AnImmediatePushCutsTheRunningBehaviourShort) {
  // A wait: no more time to wait.
  Behavior wait = Wait(6);
  behaviors->PushBehavior(wait, NextTrigger::Queue);
  behaviors->PushBehavior(Talk(1), NextTrigger::Immediate);
  EXPECT_EQ(wait->duration, 0);
  behaviors->BehaviorEnd();
  EXPECT_EQ(behaviors->currentBehaviorType, BehaviorType::Talk);
  behaviors->BehaviorEnd();

  // A move before its tween has started: it will take no time.
  Behavior early = behaviors->CreateMove({3, 0}, 4, false);
  // No tween exists yet, so there is nothing to kill: the cut shows in the duration, and moveEnd
  // stays false.
  behaviors->PushBehavior(early, NextTrigger::Queue);
  behaviors->PushBehavior(Wait(), NextTrigger::Immediate);
  EXPECT_EQ(early->duration, 0);
  EXPECT_FALSE(early->moveEnd);
  // The first call ends the move and starts the pushed wait, the second ends that wait. The next
  // part needs an idle character, or its move would be queued rather than started.
  behaviors->BehaviorEnd();
  behaviors->BehaviorEnd();

  // A move whose tween runs: killed, its end marked.
  Behavior move = behaviors->CreateMove({3, 0}, 4, false);
  behaviors->PushBehavior(move, NextTrigger::Queue);
  // The push alone starts no tween, so the test starts one by hand and stores it in the behaviour,
  // where the cut finds it.
  move->currentMoveTweenerCore = manager->Move(move->targetPosition, move->duration, false);
  // A second handle, since the cut empties the behaviour's own one. Neither active nor complete
  // afterwards, the tween was killed midway and not run to its end.
  engine::Tween tween = move->currentMoveTweenerCore;
  behaviors->PushBehavior(Wait(), NextTrigger::Immediate);
  EXPECT_TRUE(move->moveEnd);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsComplete());
  EXPECT_FALSE(move->currentMoveTweenerCore.valid());
  behaviors->BehaviorEnd();
  behaviors->BehaviorEnd();

  // A line: it times out at its next update (a question takes its default answer).
  Behavior question = Talk(3, SayType::Select);
  behaviors->PushBehavior(question, NextTrigger::Queue);
  auto* player = question->sayFunction.get();
  EXPECT_EQ(player->sayDuration, 10);
  behaviors->PushBehavior(Wait(), NextTrigger::Immediate);
  // The cut takes the line's time from 10 to 0 but does not end it; the player's next update finds
  // the time up, ends the line and settles the answer.
  EXPECT_EQ(player->sayDuration, 0);
  EXPECT_FALSE(player->end);
  Frames(1);
  EXPECT_TRUE(player->end);
  EXPECT_TRUE(player->selected);

  // An action: ended now.
  behaviors->BehaviorEnd();
  behaviors->BehaviorEnd();
  Behavior action = behaviors->CreateHandle(manager->GetBorrakHandle(300, false));
  behaviors->PushBehavior(action, NextTrigger::Queue);
  // No frame has run since the action was made, so OnStart has not ended it. With end set to false
  // here, the true below can only come from the push.
  action->handleFunction->end = false;
  behaviors->PushBehavior(Wait(), NextTrigger::Immediate);
  EXPECT_TRUE(action->handleFunction->end);
}

TEST_F(BorrakQueueTest, ARefusedPushCutsNothing) {
  Behavior wait = Wait(6);
  behaviors->PushBehavior(wait, NextTrigger::Queue);
  // Lines and actions that were not found: no component, no push.
  behaviors->PushBehavior(behaviors->CreateTalk(nullptr), NextTrigger::Immediate);
  behaviors->PushBehavior(behaviors->CreateHandle(nullptr), NextTrigger::Immediate);
  behaviors->PushBehavior(nullptr, NextTrigger::Immediate);
  // A push must be refused before it cuts: had one gone through, the wait's 6 would be 0 and the
  // immediate queue would hold an entry.
  EXPECT_EQ(wait->duration, 6);
  EXPECT_TRUE(behaviors->immediateQueue.empty());
  EXPECT_EQ(behaviors->currentBehavior, wait);
}

TEST_F(BorrakQueueTest, BehavioursAreServedImmediateFirstThenInTheOrderPushed) {
  Behavior move = behaviors->CreateMove({2, 0}, 3, false);
  // The move starts at once and keeps the character busy, so the four pushes after it all wait and
  // their order can be seen.
  behaviors->PushBehavior(move, NextTrigger::Queue);
  Behavior first = Wait(), second = Wait(), predicted = Wait(), urgent = Talk(1);
  behaviors->PushBehavior(first, NextTrigger::Queue);
  behaviors->PushBehavior(second, NextTrigger::Queue);
  behaviors->PushBehavior(predicted, NextTrigger::Prediction);
  behaviors->PushBehavior(urgent, NextTrigger::Immediate);
  std::vector<Behavior> served;
  // The four ends finish the move, urgent, first and second in turn. Urgent was pushed last but
  // comes first, and after second the predicted wait is still passed over, so the fourth entry is
  // null.
  for (int i = 0; i < 4; ++i) {
    behaviors->BehaviorEnd();
    served.push_back(behaviors->currentBehavior);
  }
  EXPECT_EQ(served, (std::vector<Behavior>{urgent, first, second, nullptr}));
  EXPECT_EQ(behaviors->currentBehaviorType, BehaviorType::None);
  EXPECT_EQ(behaviors->predictionQueue.front(), predicted);  // never served from here
}

TEST_F(BorrakQueueTest, WaitsAndMovesDrawTheirDurationsFromTheirRanges) {
  ScriptDraws();
  struct Case {
    float asked;
    double draw;
    float expected;
  };
  // An asked duration of -1 means a draw from the range 2 to 6: a draw of 0.5 gives 2 + 0.5 * 4 =
  // 4. An asked 3 stays 3, where a draw of 0.9 would have given 5.6.
  for (const Case& c : {Case{-1, 0, 2}, Case{-1, 1, 6}, Case{-1, 0.5, 4}, Case{3, 0.9, 3}}) {
    Draw(FloatDraw(c.draw));
    EXPECT_FLOAT_EQ(behaviors->CreateWait(c.asked)->duration, c.expected);
    Draw(FloatDraw(c.draw));
    EXPECT_FLOAT_EQ(behaviors->CreateMove({1, 1}, c.asked, true)->duration, c.expected);
  }
  Behavior move = behaviors->CreateMove({1, 2}, 3, true);
  EXPECT_EQ(move->type, BehaviorType::Move);
  EXPECT_TRUE(move->snapping);
  EXPECT_FLOAT_EQ(move->targetPosition.y, 2);
}

TEST_F(BorrakQueueTest, AQueuedActionActsTheFrameAfterItWasMadeNotAtItsTurn) {
  behaviors->PushBehavior(Wait(4), NextTrigger::Queue);
  Behavior action = behaviors->CreateHandle(manager->GetBorrakHandle(300, false));
  behaviors->PushBehavior(action, NextTrigger::Queue);
  EXPECT_EQ(actionCounts.starts, 0);
  // One frame is enough for OnStart to act and end the action while the 4 s wait still runs; only
  // the activation waits for the turn.
  Frames(1);
  EXPECT_EQ(actionCounts.starts, 1);
  EXPECT_TRUE(action->handleFunction->end);
  EXPECT_EQ(actionCounts.activations, 0);
  behaviors->BehaviorEnd();
  EXPECT_EQ(actionCounts.activations, 1);
  EXPECT_TRUE(action->handleFunction->available);
}

TEST_F(BorrakQueueTest, ABehavioursEndDestroysItsComponentsAndCallsItsCallback) {
  Behavior talk = Talk(1);
  int called = 0;
  talk->callback = [&] { ++called; };
  behaviors->PushBehavior(talk, NextTrigger::Queue);
  Behavior action = behaviors->CreateHandle(manager->GetBorrakHandle(300, false));
  behaviors->PushBehavior(action, NextTrigger::Queue);
  behaviors->BehaviorEnd();
  EXPECT_EQ(called, 1);
  Frames(1);
  EXPECT_FALSE(talk->sayFunction);
  // Only the finished behaviour loses its component; the action, now running, keeps its own until
  // its own end.
  EXPECT_TRUE(action->handleFunction);
  // The player the bubble reads counts as absent once destroyed; the line stays.
  EXPECT_FALSE(behaviors->currentSayFunction);
  EXPECT_EQ(behaviors->currentSayEntity, talk->sayEntity);
  behaviors->BehaviorEnd();
  Frames(1);
  EXPECT_FALSE(action->handleFunction);
}

}  // namespace
}  // namespace borraktest
