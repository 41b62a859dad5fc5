// The character's speech bubble on the shipped UI package: what it shows for a line and for a
// question, a timed question's countdown, following the character, fades on game time while the
// character's tree goes on ticking, CloseAll, answer buttons that reach only the question being
// asked, and the bubble used once the character is gone.
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Borrak/Entity/Handle/BorrakSayFunction.h"
#include "Scripts/Vimo/Entity/UI/BorrakSayDialogBoxEntity.h"
#include "borrak_fixture.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "vimo_fixture.h"

namespace borraktest {
namespace {

using Borrak::Entity::Handle::BorrakSayFunction;
using Borrak::Enum::NextTrigger;
using Borrak::Enum::SayType;
using Borrak::Manager::BorrakManager;
using engine::Vector2;
using engine::Vector3;
using Vimo::Entity::UI::BorrakSayDialogBoxEntity;

constexpr int kFollowYes = 30, kFollowNo = 31;
constexpr int kYesByDefault = 100, kNoByDefault = 101, kUntimed = 102;

class BorrakBubbleTest : public BorrakTest {
 protected:
  // Questions 100 (5 s, default yes), 101 (5 s, default no, its "no" title holding a "(") and
  // 102 (no limit: it has a voice), each answer followed by a fixed line; a normal line 1.
  void SetUp() override {
    BorrakTest::SetUp();
    json asked = {{"content", "要一只鸟吗？"},        {"option_a_title", "好的"},
                  {"option_b_title", "不要"},         {"limit_time", 5},
                  {"default_option", true},           {"option_a_next_behavior_type", 1},
                  {"option_a_next_id", kFollowYes},   {"option_a_next_say_type", 4},
                  {"option_b_next_behavior_type", 1}, {"option_b_next_id", kFollowNo},
                  {"option_b_next_say_type", 4}};
    json noByDefault = asked, untimed = asked;
    noByDefault["default_option"] = false;
    noByDefault["option_b_title"] = "不要(真的)";
    untimed["limit_time"] = 0;
    UseBorrakTables(
        {{"normal", json::array({LineRow(1, 0, {{"content", "你好"}})})},
         {"select", json::array({SelectRow(kYesByDefault, 0, asked), SelectRow(kNoByDefault, 0, noByDefault),
                                 SelectRow(kUntimed, 0, untimed)})},
         {"fixed", json::array({LineRow(kFollowYes, 0), LineRow(kFollowNo, 0)})}});
    BuildCharacter();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->setPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    vimotest::LoadShippedPackage();
    Vimo::VimoInitController::InitUI();
    bubble = std::dynamic_pointer_cast<BorrakSayDialogBoxEntity>(BorrakManager::borrakSayDialogBox);
    ASSERT_TRUE(bubble) << "the screen initialiser registers the bubble with the character";
  }
  void TearDown() override {
    engine::Time::setTimeScale(1);
    BorrakTest::TearDown();
    engine::ui::UIPackage::RemoveAllPackages();
  }

  BorrakSayFunction* Say(int id, SayType type) { return manager->Talk(manager->GetBorrakSay(id, type, false)); }
  engine::ui::GObjectPtr Part(const std::string& path) const { return bubble->component->GetChildByPath(path); }
  std::string Text(const std::string& path) const { return Part(path)->text(); }
  bool Shown() const { return bubble->component->isShown(); }
  float Alpha() const { return bubble->component->alpha(); }
  // The world point under the bubble's anchor, read back through the UI root and the camera.
  Vector2 AnchorInWorld() const {
    auto& root = engine::ui::UIRoot::Instance();
    Vector2 px = root.RootToScreen(bubble->component->LocalToRoot({0, 0}));
    Vector3 world = camera->ScreenToWorldPoint({px.x, static_cast<float>(camera->pixelHeight()) - px.y, 10});
    return {world.x, world.y};
  }
  void PlaceCharacter(Vector2 p) { borrak->transform()->setPosition({p.x, p.y, 0}); }

  engine::Camera* camera = nullptr;
  std::shared_ptr<BorrakSayDialogBoxEntity> bubble;
};

// Two points within a thousandth of a unit.
#define EXPECT_NEAR2(a, b)            \
  do {                                \
    const Vector2 a_ = (a), b_ = (b); \
    EXPECT_NEAR(a_.x, b_.x, 1e-3f);   \
    EXPECT_NEAR(a_.y, b_.y, 1e-3f);   \
  } while (0)

TEST_F(BorrakBubbleTest, ALineHidesTheAnswersAndAQuestionShowsThemWithTheirTitles) {
  struct Case {
    int id;
    SayType type;
    std::string content;
    bool answers;
  };
  const Case cases[] = {{1, SayType::Normal, "你好", false}, {kUntimed, SayType::Select, "要一只鸟吗？", true}};
  WriteVoice("Select", std::to_string(kUntimed), 1.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    ASSERT_TRUE(Say(c.id, c.type));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text("text"), c.content);
    EXPECT_EQ(Text("text_"), c.content);
    EXPECT_EQ(Part("yes")->visible(), c.answers);
    EXPECT_EQ(Part("no")->visible(), c.answers);
    if (c.answers) {
      EXPECT_EQ(Text("yes.text"), "好的");
      EXPECT_EQ(Text("no.text"), "不要");
    }
  }
}

TEST_F(BorrakBubbleTest, TheDefaultAnswerCountsDownTheSecondsLeftRoundedHalfToEven) {
  struct Case {
    int id;
    float elapsed;
    std::string yes, no;
  };
  const Case cases[] = {
      {kYesByDefault, 0.5f, "好的(4)", "不要"},  // 4.5 goes to 4
      {kYesByDefault, 1.5f, "好的(4)", "不要"},  // 3.5 goes to 4
      {kYesByDefault, 2.6f, "好的(2)", "不要"},
      {kNoByDefault, 0.5f, "好的", "不要(4)"},  // the title's own "(" and all after it go
      {kUntimed, 2.6f, "好的", "不要"},         // no limit: the titles stay as they are
  };
  WriteVoice("Select", std::to_string(kUntimed), 1.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "question " << c.id << " at " << c.elapsed << " s");
    BorrakSayFunction* player = Say(c.id, SayType::Select);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->sayDuration, c.id == kUntimed ? -1 : 5);
    player->sayCurrentTime = c.elapsed;
    bubble->Update();
    EXPECT_EQ(Text("yes.text"), c.yes);
    EXPECT_EQ(Text("no.text"), c.no);
  }
}

TEST_F(BorrakBubbleTest, TheBubbleFollowsTheCharacterOnEitherSide) {
  PlaceCharacter({3, 1});
  ASSERT_TRUE(Say(1, SayType::Normal));
  EXPECT_NEAR2(AnchorInWorld(), (Vector2{3, 1.8f}));
  // Each frame of the line places it again.
  PlaceCharacter({-4, -2});
  Frames(1);
  EXPECT_NEAR2(AnchorInWorld(), (Vector2{-4, -1.2f}));
  bubble->component->GetController("c1")->SetSelectedIndex(1);
  Frames(1);
  EXPECT_NEAR2(AnchorInWorld(), (Vector2{-6.5f, -4.5f}));
}

TEST_F(BorrakBubbleTest, FadesStandStillAtTimeScaleZeroWhileTheTreeGoesOnTicking) {
  behaviors->assignBehaviorMode = Borrak::Enum::AssignBehaviorMode::None;
  auto* tree = behaviors->gameObject()->AddComponent<engine::behaviour::BehaviorTree>();
  tree->tree = "BehaviorTree/Borrak";
  Frames(1);
  auto line = behaviors->CreateTalk(manager->GetBorrakSay(kYesByDefault, SayType::Select, false));
  behaviors->PushBehavior(line, NextTrigger::Immediate);
  for (int i = 0; i < 10 && !Shown(); ++i) Frames(1);
  ASSERT_TRUE(Shown());
  Frames(1);
  const float opening = Alpha();
  EXPECT_GT(opening, 0);
  EXPECT_LT(opening, 1);

  engine::Time::setTimeScale(0);
  PlaceCharacter({2, 2});
  Frames(60);
  EXPECT_EQ(Alpha(), opening);
  EXPECT_NEAR2(AnchorInWorld(), (Vector2{2, 2.8f}));  // the tree still refreshes the bubble
  EXPECT_EQ(Text("yes.text"), "好的(5)");
  // An answer given while time stands still chains to its follow-up, whose fade-in waits too.
  vimotest::Click(Part("yes"));
  EXPECT_TRUE(log.Contains("选择是"));
  Frames(60);
  ASSERT_TRUE(behaviors->currentSayEntity);
  EXPECT_EQ(behaviors->currentSayEntity->id, kFollowYes);
  EXPECT_EQ(Text("text"), "line 30");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Alpha(), 0);

  engine::Time::setTimeScale(1);
  Frames(31);
  EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(BorrakBubbleTest, TheFadeOutHidesAtItsEndUnlessANewLineHasStarted) {
  ASSERT_TRUE(manager->Talk("一", 0.5f));
  Frames(31 + 15);  // ended, half-way through its fade-out
  ASSERT_TRUE(Shown());
  const float closing = Alpha();
  EXPECT_GT(closing, 0);
  EXPECT_LT(closing, 1);
  engine::Time::setTimeScale(0);
  Frames(60);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Alpha(), closing);
  engine::Time::setTimeScale(1);
  Frames(16);
  EXPECT_FALSE(Shown());

  ASSERT_TRUE(manager->Talk("一", 0.5f));
  Frames(31 + 15);
  ASSERT_TRUE(manager->Talk("二", 3));
  Frames(40);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_EQ(Text("text"), "二");
  Frames(60 * 3);
  EXPECT_FALSE(Shown());
}

TEST_F(BorrakBubbleTest, CloseAllFadesTheBubbleOutLikeTheOtherScreens) {
  ASSERT_TRUE(manager->Talk("你好", 3));
  Frames(40);
  Vimo::VimoManager::CloseAll();
  EXPECT_TRUE(log.Contains("关闭对话框"));
  Frames(31);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_TRUE(Shown()) << "a line is still being spoken";
  Frames(60 * 3);
  EXPECT_FALSE(Shown());

  // Leaving the level: the scene and the line go, and the bubble hides at the end of its fade.
  vimotest::SceneLoads loads;
  loads.Watch("Title");
  ASSERT_TRUE(manager->Talk("再见", 3));
  Vimo::VimoManager::ToTitle();
  Frames(31);
  EXPECT_EQ(loads["Title"], 1);
  EXPECT_FALSE(Shown());
}

TEST_F(BorrakBubbleTest, TheAnswerButtonsReachOnlyTheQuestionBeingAsked) {
  BorrakSayFunction* first = Say(kNoByDefault, SayType::Select);
  BorrakSayFunction* second = Say(kYesByDefault, SayType::Select);  // the first takes its default
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->selected);
  Frames(1);  // the first player is gone now
  vimotest::Click(Part("yes"));
  EXPECT_TRUE(second->selected);
  ASSERT_EQ(behaviors->behaviorQueue.size(), 1u);  // the answer's follow-up, once
  EXPECT_EQ(behaviors->behaviorQueue.front()->sayEntity->id, kFollowYes);
  EXPECT_EQ(Part("yes")->onClick.Count(), 1u);
  EXPECT_EQ(Part("no")->onClick.Count(), 1u);

  // A question still on show whose place the queue has given to another line answers nothing.
  behaviors->behaviorQueue.clear();
  BorrakSayFunction* third = Say(kYesByDefault, SayType::Select);
  auto next = behaviors->CreateTalk(manager->GetBorrakSay(1, SayType::Normal, false));
  behaviors->ExecuteBehavior(next);
  vimotest::Click(Part("no"));
  EXPECT_FALSE(third->selected);
  EXPECT_FALSE(next->sayFunction->end);
}

TEST_F(BorrakBubbleTest, TheBubbleUsedOnceTheCharacterIsGoneHidesAndDoesNothingElse) {
  BorrakSayFunction* player = manager->Talk("你好", 3);
  ASSERT_TRUE(player);
  Frames(40);
  const Vector2 where = bubble->component->position();
  engine::Destroy(borrak);
  Frames(2);  // the line's player outlives the character and goes on refreshing the bubble
  EXPECT_TRUE(behaviors->currentSayFunction);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(bubble->component->position(), where);
  bubble->Open();
  EXPECT_FALSE(Shown());

  // With the managers gone as well, the bubble's steps still skip.
  engine::Destroy(manager->gameObject());
  Frames(1);
  for (auto step : {&BorrakSayDialogBoxEntity::Open, &BorrakSayDialogBoxEntity::Update}) {
    bubble->component->SetVisible(true);
    ((*bubble).*step)();
    EXPECT_FALSE(Shown());
  }
  EXPECT_EQ(Text("text"), "你好");
  EXPECT_EQ(bubble->component->position(), where);
}

}  // namespace
}  // namespace borraktest
