// The buff example's classes on small fixtures: the button's reading of the typed id, the panel's
// exact text, the fragile buff giving its rise back, and an id the registry refuses.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "Talvoreth_BuffSystem/Example/BuffButton.h"
#include "Talvoreth_BuffSystem/Example/BuffDisplayer.h"
#include "Talvoreth_BuffSystem/Example/Buff_Bleed.h"
#include "Talvoreth_BuffSystem/Example/Buff_Fragile.h"
#include "Talvoreth_BuffSystem/Example/Entity1.h"
#include "buff_fixture.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIView.h"

namespace {

using namespace bufftest;

// Whitespace around the number is dropped, tabs and newlines included, but not inside it, so "1 2"
// and "- 3" give nothing. Both ends of int are accepted, and 2147483648, one past the top, gives
// nothing instead of wrapping. The last text is a full-width digit, which does not count as a
// decimal digit.
TEST(BuffButtonParse, ReadsADecimalIntegerOrNothing) {
  const struct {
    const char* text;
    std::optional<int> id;
  } cases[] = {
      {" 20 ", 20},
      {"-3", -3},
      {"+3", 3},
      {"\t7\n", 7},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"+", std::nullopt},
      {"99999999999", std::nullopt},
      {"2147483648", std::nullopt},
      {"1.5", std::nullopt},
      {"1 2", std::nullopt},
      {"- 3", std::nullopt},
      {"３", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(BuffButton::ParseId(c.text), c.id) << "\"" << c.text << "\"";
}

class BuffExampleTest : public BuffTest {
 protected:
  void SetUp() override {
    BuffTest::SetUp();
    entity = body->AddComponent<Entity1>();
    entity->maxHealth = 100;
    entity->startDamageMultiplier = 1;
    // Awake comes after the two fields are set, so whatever it takes from them sees 100 and 1.
    entity->Awake();
  }
  // Replaces the placeholder in the registry's place id, which must be 0 to 19 because the
  // fixture's collection has 20 places. The returned pointer is the template itself, so a test
  // sets T's own fields through it before the first add.
  template <class T>
  std::shared_ptr<T> Put(int id, const std::string& name, BuffMutilAddType type, float duration) {
    auto t = std::make_shared<T>();
    t->id = id;
    t->buffName = name;
    t->mutilAddType = type;
    t->duration = duration;
    collection->BuffList()[id] = t;
    return t;
  }
  Entity1* entity = nullptr;
};

TEST_F(BuffExampleTest, ThePanelShowsTheBuffAsItRunsAndHidesWhenItEnds) {
  auto bleed = Put<Buff_Bleed>(1, "流血", BuffMutilAddType::multipleLayer, 5);
  bleed->bleedDamage = 3;
  bleed->bleedTimeInterval = 1;
  InFrame([&] { handler->AddBuff(1); });
  auto* panel = engine::Instantiate(engine::Resources::LoadPrefab("Prefabs/BuffExample/BuffDisplayer"));
  ASSERT_TRUE(panel);
  auto* d = panel->GetComponent<BuffDisplayer>();
  ASSERT_TRUE(d);
  d->SetBuff(handler->GetBuffs()[0]);
  Frames(1, 0.125);  // started, first counted step: 4.875 left, 0.875 to the tick, one layer

  const std::string expected = "流血\t剩余时间：4.875\n\r周期效果时间：0.875\n\r层数：1";
  EXPECT_EQ(BuffDisplayer::Text(*d->Buff()), expected);
  Frames(1, 0.125);  // the panel's own step shows what the buff was at the end of the last frame
  // The buff itself has counted down to 4.75 by now, while the text still reads 4.875.
  EXPECT_EQ(d->text.Get()->text(), "流血\t剩余时间：4.875\n\r周期效果时间：0.875\n\r层数：1");
  EXPECT_FLOAT_EQ(d->canvasGroup.Get()->alpha(), 1);

  handler->InteruptBuff(1, true);
  EXPECT_FALSE(d->isWorking());
  // No frame runs between this call and the check, so SetBuff itself has to set the alpha.
  d->SetBuff(d->Buff());
  EXPECT_FLOAT_EQ(d->canvasGroup.Get()->alpha(), 0) << "a panel given an ended buff is see-through";
}

TEST_F(BuffExampleTest, ALayeredFragileBuffGivesItsWholeRiseBackAndHealthStaysInItsRange) {
  auto fragile = Put<Buff_Fragile>(3, "易伤", BuffMutilAddType::multipleLayerAndResetTime, 6);
  fragile->hurtIncreaseRate = 0.25f;
  InFrame([&] { handler->AddBuff(3); });
  InFrame([&] { handler->AddBuff(3); });
  Frames(1, 0.125);
  // Two adds give one buff with two layers, each worth 0.25: 1 + 2 * 0.25 = 1.5. The end must take
  // back both, or 1.25 would be left.
  EXPECT_FLOAT_EQ(entity->DamageMultiplier(), 1.5f);
  handler->InteruptBuff(3, true);
  Frames(2, 0.125);  // the destroy hook runs in the next per-frame step
  EXPECT_FLOAT_EQ(entity->DamageMultiplier(), 1.0f);

  entity->ModifyHealth(-1000);
  EXPECT_EQ(entity->Health(), 0);
  // Health is 0 here, so adding INT_MAX stays within int and the result is held at maxHealth.
  entity->ModifyHealth(INT_MAX);
  EXPECT_EQ(entity->Health(), 100);
}

TEST_F(BuffExampleTest, AnIdTheRegistryRefusesIsLoggedByTheButtonAndChangesNothing) {
  auto* ui = engine::GameObject::Create("Panel");
  ui->SetActive(false);  // the view is built when the object wakes, with its fields set
  auto* view = ui->AddComponent<engine::ui::UIView>();
  view->package = "Vimo/BuffExample";
  view->component = "BuffExampleBox";
  auto* button = ui->AddComponent<BuffButton>();
  button->inputField.view = view;
  button->inputField.child = "input";
  button->buffHandler = handler;
  ui->SetActive(true);
  Frames(1);
  ASSERT_TRUE(view->Find("input"));

  // Valid ids are 0 to 19. The handler throws for these two, and the button has to catch that and
  // log it.
  for (const char* typed : {"25", "-1"}) {
    view->Find("input")->SetText(typed);
    EXPECT_NO_THROW(button->AddBuff()) << typed;
    EXPECT_TRUE(Logged(engine::LogLevel::Error, std::string("使用非法的Buff id：") + typed + " (当前Buff总数为20)"));
  }
  view->Find("input")->SetText("abc");
  // Drops the two errors logged above. Removing an id that is not held leaves a message in the
  // handler, so an empty log shows that RemoveBuff stopped at the parse as well.
  logLines.clear();
  button->AddBuff();
  button->RemoveBuff();
  EXPECT_TRUE(logLines.empty()) << "not an integer: nothing is asked of the handler";
  EXPECT_TRUE(handler->GetBuffs().empty());
}

}  // namespace
