// The buff framework's example scene as a developer drives it: the shipped scene headless through
// the real frame loop, the clicks and the typing from an input script like one given with
// --input, the UI root's own hit testing deciding what each press reaches.
#include <gtest/gtest.h>

#include <string>

#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "Talvoreth_BuffSystem/Example/Entity1.h"
#include "Talvoreth_BuffSystem/Example/EntityStateWatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIView.h"
#include "game_fixture.h"
#include "screen_driver.h"

namespace {

using engine::LogLevel;
using testsupport::screens::Step;

// Pixels from the lower-left corner of the 1072 x 603 screen: the text field and the three
// buttons of the example's panel.
const char* kScript = R"([
  {"frame": 5, "type": "down", "x": 250, "y": 459}, {"frame": 6, "type": "up", "x": 250, "y": 459},
  {"frame": 7, "type": "text", "text": " 1 "},
  {"frame": 10, "type": "down", "x": 115, "y": 391}, {"frame": 11, "type": "up", "x": 115, "y": 391},
  {"frame": 14, "type": "down", "x": 115, "y": 391}, {"frame": 15, "type": "up", "x": 115, "y": 391},

  {"frame": 110, "type": "down", "x": 435, "y": 391}, {"frame": 111, "type": "up", "x": 435, "y": 391},

  {"frame": 120, "type": "down", "x": 250, "y": 459}, {"frame": 121, "type": "up", "x": 250, "y": 459},
  {"frame": 122, "type": "key", "key": "Backspace", "down": true}, {"frame": 123, "type": "key", "key": "Backspace", "down": false},
  {"frame": 124, "type": "key", "key": "Backspace", "down": true}, {"frame": 125, "type": "key", "key": "Backspace", "down": false},
  {"frame": 126, "type": "key", "key": "Backspace", "down": true}, {"frame": 127, "type": "key", "key": "Backspace", "down": false},
  {"frame": 128, "type": "text", "text": "3"},
  {"frame": 130, "type": "down", "x": 275, "y": 391}, {"frame": 131, "type": "up", "x": 275, "y": 391},

  {"frame": 140, "type": "down", "x": 250, "y": 459}, {"frame": 141, "type": "up", "x": 250, "y": 459},
  {"frame": 142, "type": "key", "key": "Backspace", "down": true}, {"frame": 143, "type": "key", "key": "Backspace", "down": false},
  {"frame": 144, "type": "text", "text": "25"},
  {"frame": 145, "type": "down", "x": 115, "y": 391}, {"frame": 146, "type": "up", "x": 115, "y": 391},

  {"frame": 150, "type": "down", "x": 250, "y": 459}, {"frame": 151, "type": "up", "x": 250, "y": 459},
  {"frame": 152, "type": "key", "key": "Backspace", "down": true}, {"frame": 153, "type": "key", "key": "Backspace", "down": false},
  {"frame": 154, "type": "key", "key": "Backspace", "down": true}, {"frame": 155, "type": "key", "key": "Backspace", "down": false},
  {"frame": 156, "type": "key", "key": "Backspace", "down": true}, {"frame": 157, "type": "key", "key": "Backspace", "down": false},
  {"frame": 158, "type": "text", "text": "3"},
  {"frame": 160, "type": "down", "x": 115, "y": 391}, {"frame": 161, "type": "up", "x": 115, "y": 391}
])";

class BuffExampleScene : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::ui::UIPackage::RemoveAllPackages();
    std::string error;
    ASSERT_TRUE(script.LoadText(kScript, "buff example script", error)) << error;
    ASSERT_TRUE(engine::World::Get().LoadSceneNow("BuffExample"));
    start = engine::Time::frameCount();
  }
  void TearDown() override {
    GameTest::TearDown();
    engine::ui::UIPackage::RemoveAllPackages();
  }

  // Runs the script's frames up to and including `frame`.
  void RunTo(long long frame) {
    while (engine::Time::frameCount() - start < frame)
      Step([&] { script.Feed(engine::Time::frameCount() + 1 - start); });
  }
  engine::ui::UIView* Panel() const { return engine::GameObject::Find("Panel")->GetComponent<engine::ui::UIView>(); }
  engine::ui::GList* List() const { return Panel()->Find("buffList")->asList().get(); }
  std::string PanelText(int i) const { return List()->GetChildAt(i)->asCom()->GetChild("text")->text(); }
  Entity1* Entity() const { return engine::GameObject::Find("Entity")->GetComponent<Entity1>(); }

  engine::ScriptedInput script;
  long long start = 0;
};

TEST_F(BuffExampleScene, AddsLayersShowsThePanelsAndTakesThemAway) {
  RunTo(20);
  // " 1 " added twice: one bleeding buff with two layers, one panel with its picture.
  auto* handler = engine::GameObject::Find("Entity")->GetComponent<Talvoreth::BuffSystem::BuffHandler>();
  ASSERT_EQ(handler->GetBuffs().size(), 1u);
  EXPECT_EQ(handler->GetBuffs()[0]->Layer(), 2);
  ASSERT_EQ(List()->numChildren(), 1);
  EXPECT_EQ(PanelText(0).rfind("流血\t剩余时间：", 0), 0u) << PanelText(0);
  EXPECT_NE(PanelText(0).find("\n\r层数：2"), std::string::npos) << PanelText(0);
  auto icon = List()->GetChildAt(0)->asCom()->GetChild("icon")->asImage();
  ASSERT_TRUE(icon && icon->picture());
  EXPECT_EQ(icon->picture()->file, "Sprites/Buff/Bleed");
  EXPECT_EQ(Entity()->Health(), 100);

  // A second later it has bled 3 per layer, and the state line says so.
  RunTo(100);
  EXPECT_EQ(Entity()->Health(), 94);
  EXPECT_EQ(Panel()->Find("state")->text(), "生命值：94/100\n\r受伤倍率：1/1");

  // Interrupted: the buff goes at once and its panel in the next frame.
  RunTo(113);
  EXPECT_TRUE(handler->GetBuffs().empty());
  EXPECT_EQ(List()->numChildren(), 0);

  // Removing a buff the entity doesn't hold only says so.
  RunTo(135);
  EXPECT_TRUE(Logged(LogLevel::Info, "尝试从Entity移除没有添加的Buff。 id:3"));
  EXPECT_TRUE(handler->GetBuffs().empty());

  // An id outside the collection is refused with the registry's message; the scene goes on, and
  // the next add works: fragility raises the multiplier by a quarter.
  RunTo(148);
  EXPECT_TRUE(Logged(LogLevel::Error, "使用非法的Buff id：25 (当前Buff总数为20)"));
  EXPECT_TRUE(handler->GetBuffs().empty());
  RunTo(170);
  ASSERT_EQ(handler->GetBuffs().size(), 1u);
  EXPECT_EQ(handler->GetBuffs()[0]->BuffName(), "易伤");
  EXPECT_FLOAT_EQ(Entity()->DamageMultiplier(), 1.25f);
  ASSERT_EQ(List()->numChildren(), 1);
  EXPECT_EQ(EntityStateWatcher::Text(*Entity()), "生命值：94/100\n\r受伤倍率：1.25/1");

  // Nothing else went wrong on the way.
  int errors = 0;
  for (auto& [level, line] : logLines) errors += level == LogLevel::Error;
  EXPECT_EQ(errors, 1) << ::testing::PrintToString(logLines);
}

}  // namespace
