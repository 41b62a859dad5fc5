// The bird list, the prop list and the prop-skill box built from the shipped package over a small
// level: buttons for present entries only, prices, the carried prop's description, the fold
// toggle, and the box's count and buttons for each kind of skill.
#include <gtest/gtest.h>

#include "Scripts/Prop/Entity/Prop/BirdPropDefaultEntity.h"
#include "Scripts/Skill/Entity/Prop/Prop14SkillEntity.h"
#include "Scripts/Skill/Entity/Prop/Prop20SkillEntity.h"
#include "Scripts/Vimo/Entity/UI/PropSkillBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectBirdListBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectPropListBoxEntity.h"
#include "level_body_fixture.h"
#include "vimo_fixture.h"

namespace {

using engine::GameObject;
using Vimo::VimoConstant;
using vimotest::ScreenChild;

// Builds three screens from the shipped package and checks them by pressing their buttons and
// reading the widgets back. Each test puts birds, props or a skill straight into the level's
// fields, then calls Open or Update on a screen, so what it shows comes from the level's state at
// that moment. Presses go through the widgets' onClick, and their effect is read both from the
// level or the skill and from the redrawn screen. The package must be loaded before the screens
// are set up, and it is dropped after the level is torn down.
class VimoPropScreensTest : public testsupport::LevelBodyTest {
 protected:
  void SetUp() override {
    LevelBodyTest::SetUp();
    vimotest::LoadShippedPackage();
    Vimo::VimoInitController::InitUIByName<Vimo::Entity::UI::SelectBirdListBoxEntity>("SelectBirdListBox");
    Vimo::VimoInitController::InitUIByName<Vimo::Entity::UI::SelectPropListBoxEntity>("SelectPropListBox");
    Vimo::VimoInitController::InitUIByName<Vimo::Entity::UI::PropSkillBoxEntity>("PropSkillBox");
  }
  void TearDown() override {
    LevelBodyTest::TearDown();
    // The packages are held statically and would outlive the fixture, so they are dropped here and
    // the next SetUp loads them afresh.
    engine::ui::UIPackage::RemoveAllPackages();
  }
  // The description is derived from the name, so a title and a content swapped on screen would be
  // noticed: "时间停止" gives "时间停止的说明".
  GameObject* Prop(int id, float price, const std::string& name = "") {
    GameObject* go = GameObject::Create("Prop" + std::to_string(id));
    auto* p = go->AddComponent<Prop::Entity::Prop::BirdPropDefaultEntity>();
    p->id = id;
    p->price = price;
    p->name = name;
    p->desc = name + "的说明";
    return go;
  }
  static engine::ui::GList* List(const std::string& screen) { return ScreenChild(screen, "list")->asList().get(); }
  // Here i counts the buttons in the list, not the entries of the level's queue, and must be below
  // numItems.
  static std::string ItemChild(const std::string& screen, int i, const std::string& child, bool icon = false) {
    auto c = List(screen)->GetChildAt(i)->asCom()->GetChild(child);
    return icon ? c->icon() : c->text();
  }
  static bool Visible(const std::string& screen, const std::string& child) {
    return ScreenChild(screen, child)->visible();
  }
};

TEST_F(VimoPropScreensTest, BirdButtonsSkipAbsentEntriesAndPassTheirQueueIndex) {
  auto* a = MakeBird({0, 0});
  auto* b = MakeBird({1, 0});
  a->imgName = "BirdRed";
  b->imgName = "BirdBlue";
  auto* current = MakeBird({5, 0});
  StartAll();
  GameObject* gone = GameObject::Create("Gone");
  GameObject* notABird = GameObject::Create("Stone");
  // Four entries give two buttons: the destroyed object and the one without a bird component are
  // passed over, leaving queue indices 0 and 3.
  level->birdObjList = {a->gameObject(), gone, notABird, b->gameObject()};
  level->currentBirdObj = current->gameObject();
  level->currentBirdEntity = current;
  engine::Destroy(gone);
  Frames(1, 0.02);
  VimoConstant::selectBirdListBox->Update();
  ASSERT_EQ(List("SelectBirdListBox")->numItems(), 2);
  EXPECT_EQ(ItemChild("SelectBirdListBox", 1, "icon", true), "ui://Game/BirdBlue");
  // The second button stands for queue index 3. Had it passed its own position, 1, it would have
  // named the destroyed entry and this bird would not become the current one.
  List("SelectBirdListBox")->GetChildAt(1)->onClick.Call();
  EXPECT_EQ(level->currentBirdObj.get(), b->gameObject()) << "SwitchBird(3)";
}

TEST_F(VimoPropScreensTest, PropButtonsShowPricesAndTheDescriptionFollowsTheCarriedProp) {
  // The prices cover the three forms of the label: 0 reads as free, 2.5 keeps its decimal, and 30
  // is written without one.
  level->propObjList = {Prop(13, 0), Prop(16, 2.5f), Prop(20, 30, "时间停止")};
  VimoConstant::selectPropListBox->Open();
  ScreenChild("SelectPropListBox", "show")->onClick.Call();  // the list starts folded
  ASSERT_EQ(List("SelectPropListBox")->numItems(), 3);
  EXPECT_EQ(ItemChild("SelectPropListBox", 0, "text"), "免费");
  EXPECT_EQ(ItemChild("SelectPropListBox", 1, "text"), "2.5");
  EXPECT_EQ(ItemChild("SelectPropListBox", 2, "text"), "30");
  EXPECT_EQ(ItemChild("SelectPropListBox", 2, "icon", true), "ui://Game/Prop20");
  // With no prop carried the description still holds its placeholder texts, but stays hidden even
  // though the list is unfolded.
  EXPECT_EQ(ScreenChild("SelectPropListBox", "descTitle")->text(), "没有");
  EXPECT_EQ(ScreenChild("SelectPropListBox", "descContent")->text(), "未携带道具");
  EXPECT_FALSE(Visible("SelectPropListBox", "descTitle"));

  List("SelectPropListBox")->GetChildAt(2)->onClick.Call();  // SwitchProp(2)
  EXPECT_EQ(ScreenChild("SelectPropListBox", "descTitle")->text(), "时间停止");
  EXPECT_EQ(ScreenChild("SelectPropListBox", "descContent")->text(), "时间停止的说明");
  for (const char* part : {"descBackground", "descTitle", "descContent"})
    EXPECT_TRUE(Visible("SelectPropListBox", part));
  // The carried prop leaves the list, so 3 entries become 2; cancelling below puts it back and
  // makes them 3 again.
  EXPECT_EQ(List("SelectPropListBox")->numItems(), 2);

  ScreenChild("SelectPropListBox", "cancel")->onClick.Call();
  EXPECT_FALSE(level->currentPropObj);
  EXPECT_EQ(List("SelectPropListBox")->numItems(), 3);
  EXPECT_FALSE(Visible("SelectPropListBox", "descTitle"));
}

TEST_F(VimoPropScreensTest, ShowFoldsTheListAwayAndBack) {
  level->propObjList = {Prop(13, 0, "长弹弓")};
  VimoConstant::selectPropListBox->Open();
  // A prop has to be carried here, otherwise the description would be hidden anyway and the folded
  // checks on it would prove nothing.
  level->SwitchProp(0);
  auto show = ScreenChild("SelectPropListBox", "show");
  // Reads the label anew at each call, since every press changes it. It names what the next press
  // does: "显" to show while folded, "隐" to hide while open.
  auto label = [&] { return show->asCom()->GetChild("text")->text(); };
  // The list starts folded, so it hides no target: only the button shows, the chosen prop's
  // description included.
  auto expectFolded = [&](const char* when) {
    EXPECT_EQ(label(), "显") << when;
    for (const char* part : {"list", "cancel", "descBackground", "descTitle", "descContent"})
      EXPECT_FALSE(Visible("SelectPropListBox", part)) << when << ": " << part;
  };
  expectFolded("at the start");
  show->onClick.Call();
  EXPECT_EQ(label(), "隐");
  for (const char* part : {"list", "cancel", "descBackground", "descTitle", "descContent"})
    EXPECT_TRUE(Visible("SelectPropListBox", part)) << part;
  show->onClick.Call();
  expectFolded("folded again");
}

TEST_F(VimoPropScreensTest, TheBoxShowsTheCountAndTheButtonOfTheSkillsKindAndState) {
  GameObject* propObj = Prop(20, 30);
  auto* stop = GameObject::Create("Skill")->AddComponent<Skill::Entity::Prop::Prop20SkillEntity>();
  stop->type = Skill::Enum::PropSkillType::Activate;
  stop->count = 2;
  stop->propEntity = propObj->GetComponent<Prop::Entity::BirdPropEntity>();
  level->currentPropSkillEntity = stop;
  VimoConstant::propSkillBoxEntity->Open();
  // Joins the names of the visible buttons, so comparing with one name also proves the other two
  // hidden; two at once would read "activatedisable".
  auto shown = [] {
    std::string s;
    for (const char* b : {"click", "activate", "disable"})
      if (Visible("PropSkillBox", b)) s += b;
    return s;
  };
  EXPECT_EQ(shown(), "disable") << "off";
  EXPECT_EQ(ScreenChild("PropSkillBox", "count")->text(), "2");
  EXPECT_EQ(ScreenChild("PropSkillBox", "disable")->asCom()->GetChild("icon")->icon(), "ui://Game/Prop20");
  // The button shown tells the present state, not the result of pressing it: "disable" is up while
  // the skill is off, and pressing it switches the skill on and spends one use, 2 to 1.
  ScreenChild("PropSkillBox", "disable")->onClick.Call();
  EXPECT_EQ(shown(), "activate") << "on";
  EXPECT_EQ(ScreenChild("PropSkillBox", "count")->text(), "1");
  ScreenChild("PropSkillBox", "activate")->onClick.Call();
  EXPECT_FALSE(stop->activate);

  auto* gun = GameObject::Create("Skill")->AddComponent<Skill::Entity::Prop::Prop14SkillEntity>();
  gun->type = Skill::Enum::PropSkillType::Click;
  // A count of -1 means unlimited use, so the number and its background are both hidden.
  gun->count = -1;
  level->currentPropSkillEntity = gun;
  // The box is already open; Update alone must make it follow the newly set skill.
  VimoConstant::propSkillBoxEntity->Update();
  EXPECT_EQ(shown(), "click");
  EXPECT_FALSE(Visible("PropSkillBox", "count")) << "unlimited: no count";
  EXPECT_FALSE(Visible("PropSkillBox", "countBackground"));
}

}  // namespace
