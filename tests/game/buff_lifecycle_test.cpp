// A buff's life cycle through a real handler and frame loop: the frame of its add is not
// counted, the start hook comes first with no layer, the first counted step commits the first
// layer, the timer and the tick run on the frame time, and the destroy hook comes one frame
// after the end. Its text, equality and order.
#include <gtest/gtest.h>

#include "Talvoreth_BuffSystem/BuffSystem/BuffException.h"
#include "Talvoreth_BuffSystem/BuffSystem/PlaceholderBuff.h"
#include "buff_fixture.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"

namespace bufftest {
namespace {

TEST_F(BuffTest, StartsTheFrameAfterItsAddCommitsItsLayerThenEndsAndIsDestroyedAFrameLater) {
  Template(1, "A", BuffMutilAddType::resetTime, 0.5f);
  InFrame([&] { handler->AddBuff(1); });  // frames of 0.125 s: 0.5 s is four counted steps
  EXPECT_TRUE(events().empty()) << "nothing but the awake hook in the frame of the add";
  ASSERT_EQ(Held(1), 1);
  Frames(5, 0.125);
  EXPECT_EQ(events(), (Events{"A start L0 @1", "A layer +1 @1", "A remove @4", "A destroy L1 @5"}));
  EXPECT_EQ(Held(1), 0);
}

TEST_F(BuffTest, TicksAtMostOncePerStepAndDropsTheOvershoot) {
  struct Case {
    double dt;
    Events ticks;  // over six counted steps, a tick interval of 0.5 s
  };
  for (const Case& c :
       {Case{0.25, {"T tick @2", "T tick @4", "T tick @6"}}, Case{0.4, {"T tick @2", "T tick @4", "T tick @6"}},
        Case{0.5, {"T tick @1", "T tick @2", "T tick @3", "T tick @4", "T tick @5", "T tick @6"}},
        Case{1.2, {"T tick @1", "T tick @2", "T tick @3", "T tick @4", "T tick @5", "T tick @6"}}}) {
    SCOPED_TRACE(c.dt);
    RecordingBuff::events.clear();
    auto& t = Template(2, "T", BuffMutilAddType::resetTime, 0);
    t.isPermanent = true;
    t.tickInterval = 0.5f;
    InFrame([&] { handler->AddBuff(2); }, c.dt);
    Frames(6, c.dt);
    Events ticks;
    for (auto& e : events())
      if (e.find("tick") != std::string::npos) ticks.push_back(e);
    EXPECT_EQ(ticks, c.ticks);
    handler->InteruptBuff(2, true);
    Frames(1, c.dt);
  }
}

TEST_F(BuffTest, ALayeredBuffLosingALayerPerPeriodEndsAfterItsLayersAndGivesThemAllBack) {
  auto& t = Template(3, "L", BuffMutilAddType::multipleLayer, 0.25f);
  t.removeOneLayerOnTimeUp = true;
  InFrame([&] {
    handler->AddBuff(3);
    handler->AddBuff(3);
    handler->AddBuff(3);
  });
  ASSERT_EQ(Held(3), 1) << "the later adds merged into the first";
  Frames(7, 0.125);
  EXPECT_EQ(events(), (Events{"L start L0 @1", "L layer +3 @1", "L layer -1 @2", "L layer -1 @4", "L layer -1 @6",
                              "L remove @6", "L destroy L0 @7"}));
}

TEST_F(BuffTest, ANonLayeredBuffKeepsToOneLayerCountingCommittedLayersOnly) {
  RecordingBuff fresh;
  fresh.buffName = "N";
  try {
    fresh.ModifyLayer(-1);
    FAIL() << "layer -1 was allowed";
  } catch (const Talvoreth::BuffSystem::BuffException& e) {
    EXPECT_STREQ(e.what(), "试图修改非层级Buff的层数");
  }
  RecordingBuff b;
  b.buffName = "N";
  b.duration = 5;
  b.OnBuffAwake();
  EXPECT_NO_THROW(b.ModifyLayer(0)) << "only committed layers count: the pending first layer doesn't";
  Frames(1, 0.1);
  b.OnBuffUpdate();
  b.OnBuffUpdate();  // commits the first layer
  ASSERT_EQ(b.Layer(), 1);
  EXPECT_THROW(b.ModifyLayer(1), Talvoreth::BuffSystem::BuffException);
  b.ModifyLayer(-1);
  b.OnBuffUpdate();
  EXPECT_EQ(b.Layer(), 0);
  EXPECT_FALSE(b.IsEffective());
}

TEST_F(BuffTest, TextEqualityAndOrderFollowTheId) {
  Template(7, "Gravity", BuffMutilAddType::resetTime, 5);
  auto a = registry->GetBuff(7);
  EXPECT_EQ(a->ToString(), "7. Gravity:0/5\tEffective: False");
  a->OnBuffAwake();
  Frames(1, 1.25);
  a->OnBuffUpdate();  // the skipped first frame
  a->OnBuffUpdate();
  a->OnBuffUpdate();
  EXPECT_EQ(a->ToString(), "7. Gravity:2.5/5\tEffective: True");

  auto b = registry->GetBuff(7);
  EXPECT_NE(a.get(), b.get());
  EXPECT_TRUE(a->Equals(b.get()));
  EXPECT_EQ(a->CompareTo(*b), 0);
  EXPECT_NE(a->GetHashCode(), b->GetHashCode()) << "equal clones still tell apart by hash";
  auto six = registry->GetBuff(6);
  EXPECT_FALSE(a->Equals(six.get()));
  EXPECT_FALSE(a->Equals(body)) << "a game object is not a buff";
  EXPECT_GT(a->CompareTo(*six), 0);
  EXPECT_LT(six->CompareTo(*a), 0);
}

TEST_F(BuffTest, ClonesCopyTheTemplateAndStartFresh) {
  auto& t = Template(5, "C", BuffMutilAddType::multipleCount, 4, BuffTag::tag3);
  t.isPermanent = true;
  t.tickInterval = 0.75f;
  t.OnBuffAwake();  // run-time state on the template must not travel
  auto c = std::dynamic_pointer_cast<RecordingBuff>(registry->GetBuff(5));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->buffName, "C");
  EXPECT_EQ(c->ID(), 5);
  EXPECT_EQ(c->MutilAddType(), BuffMutilAddType::multipleCount);
  EXPECT_EQ(c->buffTag, BuffTag::tag3);
  EXPECT_TRUE(c->IsPermanent());
  EXPECT_FLOAT_EQ(c->Duration(), 4);
  EXPECT_FLOAT_EQ(c->tickInterval, 0.75f);
  EXPECT_FALSE(c->IsEffective());
  EXPECT_EQ(c->RemainingTime(), 0);
  EXPECT_EQ(c->Layer(), 0);
  EXPECT_EQ(c->Target(), nullptr);
}

TEST_F(BuffTest, APlaceholderGoesThroughEveryStepWithoutEffect) {
  auto p = Talvoreth::BuffSystem::Buff::CreateInstance("PlaceholderBuff", 4);
  ASSERT_TRUE(std::dynamic_pointer_cast<Talvoreth::BuffSystem::PlaceholderBuff>(p));
  EXPECT_EQ(p->ID(), 4);
  EXPECT_EQ(Talvoreth::BuffSystem::Buff::CreateInstance("NoSuchBuff", 4), nullptr);
  p->buffName = "P";
  p->duration = 1;
  p->OnBuffAwake();
  Frames(1, 0.5);
  p->OnBuffUpdate();
  p->OnBuffUpdate();
  EXPECT_EQ(p->Layer(), 1);
  p->OnBuffDestroy();
  EXPECT_EQ(p->Layer(), 1) << "the placeholder's destroy hook keeps its layer";
}

TEST_F(BuffTest, TheSampleBuffLogsEachStepOfItsLifeInTheBuffGroup) {
  struct DevMode {
    engine::AppOptions saved = engine::Application::options();
    DevMode() {
      engine::AppOptions on = saved;
      on.dev = true;  // the group log is a developer aid
      engine::Application::SetOptions(on);
    }
    ~DevMode() { engine::Application::SetOptions(saved); }
  } devMode;
  registry->SetData(engine::Resources::Load<BuffCollection>("Buff/BuffCollection"));
  ASSERT_FLOAT_EQ(registry->GetBuff(6)->Duration(), 3.5f);
  logLines.clear();
  InFrame([&] { handler->AddBuff(6); });
  Events lines;
  for (int frame = 1; frame <= 30; ++frame) {
    Frames(1, 0.125);
    for (auto& [level, line] : logLines) {
      auto at = line.find("{Buff} ");
      if (at != std::string::npos)
        lines.push_back(line.substr(at + 7, line.find("</color>") - at - 7) + " @" + std::to_string(frame));
    }
    logLines.clear();
  }
  // The handler names the start before the buff's own hook. Ticks once a second from its start;
  // ends after its 3.5 s; its destroy hook calls no layer hook.
  EXPECT_EQ(lines, (Events{"Buff开始 6 MyBuff1 @1", "MyBuff1 @1", "MyBuff1层数改变 @1", "MyBuff1触发效果 @8",
                           "MyBuff1触发效果 @16", "MyBuff1触发效果 @24", "移除了MyBuff1 @28"}));
}

}  // namespace
}  // namespace bufftest
