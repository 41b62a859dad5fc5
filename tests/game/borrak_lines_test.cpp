// Spoken lines: how long a line lasts with and without a voice, questions and their default
// answer, the order of follow-ups, lines said at once with the bubble, and the two questions
// with classes of their own.
#include <gtest/gtest.h>

#include "Scripts/Borrak/Entity/Handle/BorrakSayFunctionDefault.h"
#include "borrak_fixture.h"
#include "engine/core/Time.h"

namespace borraktest {
namespace {

using Borrak::Entity::Handle::BorrakSayFunction;
using Borrak::Enum::BehaviorType;
using Borrak::Enum::NextTrigger;
using Borrak::Enum::SayType;
using Behavior = Borrak::Manager::BorrakBehaviorManager::BehaviorPtr;

// A bubble that writes down what it is asked.
class RecordingBubble : public Borrak::Manager::BorrakSayDialogBox {
 public:
  std::vector<std::string>* calls;
  explicit RecordingBubble(std::vector<std::string>* c) : calls(c) {}
  void Open() override { calls->push_back("Open"); }
  void Update() override {
    if (calls->empty() || calls->back() != "Update") calls->push_back("Update");
  }
  void Close() override { calls->push_back("Close"); }
};

constexpr int kFollowYes = 20, kFollowNo = 21, kFollowOwn = 22;

class BorrakLinesTest : public BorrakTest {
 protected:
  // Questions 100 (limit 10, default no) and 101 (no limit), each with a follow-up per answer
  // and one of its own (fixed groups 20, 21 and 22); normal lines 1 (voice "1", 1.5 s), 2 (no
  // voice), 3 (its own time is set by the test); fixed group 5 with a line that is not
  // repeatable; actions 100 to 400.
  void Build() {
    json follow = {{"option_a_next_behavior_type", 1}, {"option_a_next_id", kFollowYes}, {"option_a_next_say_type", 4},
                   {"option_b_next_behavior_type", 1}, {"option_b_next_id", kFollowNo},  {"option_b_next_say_type", 4},
                   {"next_behavior_type", 1},          {"next_id", kFollowOwn},          {"next_say_type", 4}};
    json limited = follow, open = follow;
    limited["limit_time"] = 10;
    json selects = json::array({SelectRow(100, 0, limited), SelectRow(101, 0, open), SelectRow(200, 0)});
    json fixed = json::array({LineRow(kFollowYes, 0), LineRow(kFollowNo, 0), LineRow(kFollowOwn, 0),
                              LineRow(5, 0, {{"repeatable", false}})});
    json normal = json::array({LineRow(1, 0), LineRow(2, 0), LineRow(3, 0),
                               LineRow(4, 0, {{"next_behavior_type", 1}, {"next_id", 5}, {"next_say_type", 4}})});
    json handles = json::array({HandleRow(100), HandleRow(200), HandleRow(300), HandleRow(400)});
    UseBorrakTables({{"select", selects}, {"fixed", fixed}, {"normal", normal}, {"handle", handles}});
    WriteVoice("Normal", "1", 1.5);
    WriteVoice("Select", "101", 1.5);
    BuildCharacter();
  }
  Behavior Push(int id, SayType type, NextTrigger trigger = NextTrigger::Queue) {
    Behavior b = behaviors->CreateTalk(manager->GetBorrakSay(id, type, false));
    behaviors->PushBehavior(b, trigger);
    return b;
  }
  // Frames of 1/60 s until the player ends (at most `limit` seconds); the game time it took.
  float RunUntilEnd(BorrakSayFunction* player, float limit) {
    float start = engine::Time::time();
    for (int i = 0; i < static_cast<int>(limit * 60) && !player->end; ++i) Frames(1);
    return engine::Time::time() - start;
  }
  // The ids of the lines waiting in the queue.
  std::vector<int> Queued() const {
    std::vector<int> ids;
    for (const auto& b : behaviors->behaviorQueue) ids.push_back(b->sayEntity ? b->sayEntity->id : -1);
    return ids;
  }
};

TEST_F(BorrakLinesTest, HowLongALineLasts) {
  Build();
  struct Case {
    const char* what;
    int id;
    SayType type;
    float sayTime;   // written into the record first (lines only)
    float expected;  // seconds; 0: still running at the limit
    float limit;
  };
  const Case cases[] = {
      {"voice, time -1: until the voice stops", 1, SayType::Normal, -1, 1.5f, 8},
      {"no voice, time -1: 5 s", 2, SayType::Normal, -1, 5, 8},
      {"no voice, its own time", 3, SayType::Normal, 2, 2, 8},
      {"voice, a shorter time of its own", 1, SayType::Normal, 0.5f, 0.5f, 8},
      {"question with a limit", 100, SayType::Select, -1, 10, 12},
      {"question with a voice and no limit: until answered", 101, SayType::Select, -1, 0, 12},
      {"question without a voice nor a limit: 5 s", 200, SayType::Select, -1, 5, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto line = manager->GetBorrakSay(c.id, c.type, false);
    line->sayTime = c.sayTime;
    auto* player = manager->GetBorrakSayFunction(line);
    player->Activation();
    float took = RunUntilEnd(player, c.limit);
    if (c.expected == 0) {
      EXPECT_FALSE(player->end);
      EXPECT_TRUE(manager->audioSource->isPlaying() || player->sayDuration == -1);
      player->SelectNo();
      EXPECT_TRUE(player->end);
    } else {
      EXPECT_NEAR(took, c.expected, 0.05f);
    }
    EXPECT_FALSE(manager->audioSource->isPlaying());  // the voice stops with the line
    line->sayTime = -1;
  }
}

TEST_F(BorrakLinesTest, AnUnansweredQuestionTakesItsDefaultAtTheLimitAndNotBefore) {
  Build();
  Behavior question = Push(100, SayType::Select);
  auto* player = question->sayFunction.get();
  Frames(60 * 5);
  // Paused: the count stands still.
  engine::Time::setTimeScale(0);
  Frames(60 * 10);
  EXPECT_FALSE(player->end);
  engine::Time::setTimeScale(1);
  Frames(60 * 5 - 2);
  EXPECT_FALSE(player->end);
  Frames(3);
  EXPECT_TRUE(player->end);
  EXPECT_TRUE(player->selected);
  EXPECT_TRUE(log.Contains("选择否"));
  EXPECT_FALSE(log.Contains("选择是"));
  // The no answer's follow-up, then the line's own, once each.
  Frames(60);
  EXPECT_EQ(Queued(), (std::vector<int>{kFollowNo, kFollowOwn}));
  player->TimeOut();
  player->SelectYes();
  EXPECT_EQ(Queued(), (std::vector<int>{kFollowNo, kFollowOwn}));
}

TEST_F(BorrakLinesTest, AnAnswerPushesItsFollowUpBeforeTheLinesOwn) {
  Build();
  Behavior question = Push(100, SayType::Select);
  auto* player = question->sayFunction.get();
  Frames(60 * 4);
  player->SelectYes();
  EXPECT_TRUE(player->end);
  EXPECT_EQ(log.Count("选择是"), 1);
  player->SelectNo();  // too late
  player->SelectYes();
  Frames(60 * 10);
  EXPECT_EQ(log.Count("选择是"), 1);
  EXPECT_FALSE(log.Contains("选择否"));
  EXPECT_EQ(Queued(), (std::vector<int>{kFollowYes, kFollowOwn}));
}

TEST_F(BorrakLinesTest, AFollowUpDrawsFromItsGroupUntilTheGroupIsUsedUp) {
  Build();
  // Line 4 follows with fixed group 5, whose line is not repeatable.
  auto first = Push(4, SayType::Normal);
  first->sayFunction->TimeOut();
  ASSERT_EQ(Queued(), (std::vector<int>{5}));
  EXPECT_EQ(manager->borrakSayDic[SayType::Fixed].count(5), 0u);
  auto second = behaviors->CreateTalk(manager->GetBorrakSay(4, SayType::Normal, false));
  second->sayFunction->Activation();
  second->sayFunction->TimeOut();
  EXPECT_EQ(Queued(), (std::vector<int>{5}));  // nothing more to draw
  EXPECT_TRUE(second->sayFunction->end);
}

TEST_F(BorrakLinesTest, AnImmediatePushEndsTheLineAtItsNextUpdate) {
  Build();
  Behavior question = Push(100, SayType::Select);
  Frames(30);
  Behavior wait = behaviors->CreateWait(3);
  behaviors->PushBehavior(wait, NextTrigger::Immediate);
  EXPECT_FALSE(question->sayFunction->end);
  Frames(1);
  EXPECT_TRUE(question->sayFunction->end);
  EXPECT_EQ(Queued(), (std::vector<int>{kFollowNo, kFollowOwn}));
  // The immediate behaviour is served before the follow-ups.
  behaviors->BehaviorEnd();
  EXPECT_EQ(behaviors->currentBehavior, wait);
}

TEST_F(BorrakLinesTest, TheQuestionsOfTheirOwnStartAnActionAtOnceOnYes) {
  Build();
  struct Case {
    int question, draw;
    int expectedAction;
  };
  const Case cases[] = {{100, 0, 100}, {100, 1, 200}, {200, 0, 300}, {200, 1, 400}};
  ScriptDraws();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "question " << c.question << " draw " << c.draw);
    auto line = manager->GetBorrakSay(c.question, SayType::Select, false);
    behaviors->PushBehavior(behaviors->CreateWait(5), NextTrigger::Queue);
    behaviors->PushBehavior(behaviors->CreateWait(5), NextTrigger::Queue);  // waiting in the queue
    auto* player = manager->GetBorrakSayFunction(line);
    EXPECT_STREQ(player->ClassName(), ("Borrak.Entity.Say.Select.BorrakSay" + std::to_string(c.question)).c_str());
    player->Activation();
    DrawInt(c.draw, 2);
    player->SelectYes();
    ASSERT_EQ(behaviors->immediateQueue.size(), 1u);
    EXPECT_EQ(behaviors->immediateQueue.front()->handleEntity->id, c.expectedAction);
    behaviors->immediateQueue.clear();
    behaviors->behaviorQueue.clear();
    behaviors->BehaviorEnd();
  }
}

TEST_F(BorrakLinesTest, ALineSaidAtOnceEndsTheOneBeingSpokenAndDrivesTheBubble) {
  Build();
  std::vector<std::string> calls;
  Borrak::Manager::BorrakManager::borrakSayDialogBox = std::make_shared<RecordingBubble>(&calls);
  Behavior queued = Push(4, SayType::Normal);
  auto* first = queued->sayFunction.get();
  auto* said = manager->Talk("你好", 1);
  ASSERT_TRUE(said);
  EXPECT_TRUE(first->end);  // ended first, its follow-up pushed
  EXPECT_EQ(Queued(), (std::vector<int>{5}));
  EXPECT_EQ(behaviors->currentBehavior, queued);  // the queue's own behaviour is not touched
  EXPECT_EQ(behaviors->currentSayFunction.get(), said);
  EXPECT_EQ(behaviors->currentSayEntity->content, "你好");
  EXPECT_TRUE(said->available);
  Frames(30);
  EXPECT_EQ(calls, (std::vector<std::string>{"Open", "Update"}));
  Frames(40);
  // Closed at the end; the update of that same frame still refreshes it once.
  EXPECT_EQ(calls, (std::vector<std::string>{"Open", "Update", "Close", "Update"}));
  Frames(1);
  EXPECT_FALSE(behaviors->currentSayFunction);  // it destroyed itself
  EXPECT_FALSE(manager->Talk(Borrak::Manager::BorrakManager::SayPtr()));
}

TEST_F(BorrakLinesTest, WithoutABubbleALineIsStillTimedAndRemoved) {
  Build();
  auto* said = manager->Talk("独白");
  ASSERT_TRUE(said);
  EXPECT_EQ(said->sayDuration, 5);  // the custom line's clip "1" is missing: 5 s
  EXPECT_EQ(said->borrakSayEntity->soundName, "1");
  Frames(60 * 5 + 2);
  EXPECT_FALSE(behaviors->currentSayFunction);
}

}  // namespace
}  // namespace borraktest
