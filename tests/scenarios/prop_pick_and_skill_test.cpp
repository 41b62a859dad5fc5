// Level 1:5, which offers every prop, played with the mouse through the real frame loop: a bird
// and a prop are picked from the lists beside the slingshot, the bird is launched with the prop on
// it, and the prop's skill is fired from the prop-skill box. Every press goes through the engine's
// input, so the UI root's own hit testing decides what it reaches; the presses on the lists and
// the box belong to the screens and never count as a tap in the level.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Game/CommandLineStart.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Skill/Entity/PropSkillEntity.h"
#include "Scripts/Vimo/Controller/VimoInitController.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game_fixture.h"
#include "screen_driver.h"

namespace {

using Prop::Enum::BirdState;
using Prop::Manager::LevelAssetManager;
using testsupport::screens::Child;
using testsupport::screens::Shown;
using testsupport::screens::Step;
using testsupport::screens::Steps;

class PropPickAndSkill : public testsupport::screens::ScreensTest {
 protected:
  void TearDown() override {
    ScreensTest::TearDown();
    engine::ui::UIPackage::RemoveAllPackages();
  }

  // The pixel (origin at the lower left) over the centre of a UI object.
  static engine::Vector2 PixelOf(const engine::ui::GObjectPtr& o) {
    auto& root = engine::ui::UIRoot::Instance();
    engine::Vector2 px = root.RootToScreen(o->LocalToRoot({o->width() / 2, o->height() / 2}));
    px.y = static_cast<float>(root.screenHeight()) - px.y;
    return px;
  }
  // A press on `o` and its release the next frame. Returns whether the UI took the press and,
  // through `heldAfterPress`, whether the slingshot was grabbed by it.
  static bool PressUI(const engine::ui::GObjectPtr& o, bool* heldAfterPress = nullptr) {
    EXPECT_TRUE(o);
    if (!o) return false;
    const engine::Vector2 px = PixelOf(o);
    Step([px] { engine::Input::PointerDown(0, px.x, px.y); });
    const bool taken = engine::ui::UIRoot::Instance().PressTakenThisFrame();
    if (heldAfterPress) *heldAfterPress = LevelAssetManager::Instance->holdSlingshot;
    Step([px] { engine::Input::PointerUp(0, px.x, px.y); });
    return taken;
  }
  // A press and release on empty level space (the top of the screen, clear of the buttons).
  static void TapLevel() {
    Step([] { engine::Input::PointerDown(0, 760, 585); });
    Step([] { engine::Input::PointerUp(0, 760, 585); });
  }
  static std::string IconOf(const std::string& button) {
    auto b = Child("PropSkillBox", button);
    auto icon = b && b->asCom() ? b->asCom()->GetChild("icon") : nullptr;
    return icon ? icon->icon() : std::string();
  }
  static bool Visible(const std::string& screen, const std::string& child) {
    auto c = Child(screen, child);
    return c && c->visible();
  }
  static int Clones(const std::string& name) {
    int n = 0;
    for (auto& go : engine::World::Get().objects())
      if (!go->destroyed() && !go->isTemplate() && go->name == name) ++n;
    return n;
  }
};

TEST_F(PropPickAndSkill, BirdAndPropPickedFromTheListsLaunchedAndTheSkillFiredFromTheBox) {
  ASSERT_TRUE(Game::PrepareCommandLineLevel(1, 5));
  ASSERT_TRUE(engine::World::Get().LoadSceneNow("Level"));
  Steps(10);
  LevelAssetManager* level = LevelAssetManager::Instance.get();
  ASSERT_TRUE(level);
  ASSERT_EQ(level->propObjList.size(), 26u) << "the level offers every prop";

  // The first bird comes to the slingshot; both lists open.
  TapLevel();
  ASSERT_TRUE(level->currentBirdObj);
  ASSERT_EQ(level->birdObjList.size(), 5u);
  Steps(20);
  ASSERT_TRUE(Shown("SelectBirdListBox"));
  ASSERT_TRUE(Shown("SelectPropListBox"));

  // The third waiting bird, from the bird list: it takes the slingshot, the first bird its slot.
  engine::GameObject* first = level->currentBirdObj.get();
  engine::GameObject* chosenBird = level->birdObjList[2].get();
  auto birdList = Child("SelectBirdListBox", "list")->asList();
  ASSERT_EQ(birdList->numChildren(), 5);
  bool held = true;
  EXPECT_TRUE(PressUI(birdList->GetChildAt(2), &held)) << "the bird list took the press";
  EXPECT_FALSE(held) << "the press on the bird list grabbed the slingshot";
  ASSERT_EQ(level->currentBirdObj.get(), chosenBird) << "the chosen bird is on the slingshot";
  EXPECT_EQ(level->birdObjList[2].get(), first);
  EXPECT_EQ(level->currentBirdEntity->stateType, BirdState::Preparation);
  EXPECT_EQ(first->GetComponent<Prop::Entity::BirdEntity>()->stateType, BirdState::Idle);

  // The prop list starts folded away behind its button; a press on the button unfolds it.
  EXPECT_FALSE(Visible("SelectPropListBox", "list"));
  EXPECT_TRUE(PressUI(Child("SelectPropListBox", "show"), &held)) << "the list's button took the press";
  EXPECT_FALSE(held) << "the press on the list's button grabbed the slingshot";
  ASSERT_TRUE(Visible("SelectPropListBox", "list"));

  // The second prop of the list, the bullet (Prop14), from the prop list.
  auto propList = Child("SelectPropListBox", "list")->asList();
  ASSERT_EQ(propList->numChildren(), 26);
  engine::GameObject* chosenProp = level->propObjList[1].get();
  ASSERT_EQ(chosenProp->GetComponent<Prop::Entity::BirdPropEntity>()->id, 14);
  EXPECT_TRUE(PressUI(propList->GetChildAt(1), &held)) << "the prop list took the press";
  EXPECT_FALSE(held) << "the press on the prop list grabbed the slingshot";
  Prop::Entity::BirdPropEntity* prop = level->currentPropEntity.get();
  ASSERT_TRUE(prop) << "a prop is on the slingshot";
  ASSERT_EQ(prop->gameObject(), chosenProp);
  EXPECT_EQ(prop->id, 14);
  EXPECT_TRUE(chosenProp->activeSelf());
  EXPECT_EQ(level->propObjList.size(), 25u);
  for (auto& entry : level->propObjList) EXPECT_NE(entry.get(), chosenProp);
  EXPECT_EQ(Child("SelectPropListBox", "descTitle")->text(), prop->name);
  EXPECT_TRUE(Visible("SelectPropListBox", "descTitle"));
  ASSERT_TRUE(prop->skill) << "the prop brought its skill";
  Skill::Entity::PropSkillEntity* skill = prop->skill.get();
  ASSERT_EQ(skill->count, 3);

  // Launch: onto the slingshot centre, press, drag a little back and down, let go: a gentle
  // shot that lands on the ground well before the buildings.
  Steps(60);  // the camera is back on the level's anchor
  auto* init = Level::Manager::LevelInitialManager::Instance.get();
  ASSERT_TRUE(init && init->slingshotCenterPosition);
  const engine::Vector3 sp = engine::Camera::main()->WorldToScreenPoint(init->slingshotCenterPosition->position());
  const float x = sp.x, y = sp.y;
  Step([&] { engine::Input::PointerMove(x, y); });
  Step();
  Step([&] { engine::Input::PointerDown(0, x, y); });
  EXPECT_FALSE(engine::ui::UIRoot::Instance().PressTakenThisFrame());
  ASSERT_TRUE(level->holdSlingshot) << "the press on the slingshot grabbed it";
  for (int i = 1; i <= 12; ++i) Step([&, i] { engine::Input::PointerMove(x - 1.5f * i, y - 0.6f * i); });
  EXPECT_EQ(level->currentBirdEntity->prop.get(), prop) << "the prop is bound to the bird";
  EXPECT_EQ(skill->propEntity.get(), prop);
  EXPECT_EQ(skill->birdEntity.get(), level->currentBirdEntity.get());
  Step([&] { engine::Input::PointerUp(0, x - 18, y - 7.2f); });
  ASSERT_EQ(level->currentBirdObj.get(), chosenBird);
  ASSERT_EQ(level->currentBirdEntity->stateType, BirdState::Launch) << "the chosen bird flies";

  // The box opens with the prop's icon and the skill's count; one-shot skill: only "click".
  Steps(20);
  ASSERT_TRUE(Shown("PropSkillBox"));
  EXPECT_EQ(level->currentPropSkillEntity.get(), skill);
  const std::string icon = engine::ui::UIPackage::GetItemURL(Vimo::VimoInitController::kPackageName, "Prop14");
  EXPECT_FALSE(icon.empty());
  EXPECT_EQ(IconOf("click"), icon);
  EXPECT_TRUE(Visible("PropSkillBox", "click"));
  EXPECT_FALSE(Visible("PropSkillBox", "activate"));
  EXPECT_FALSE(Visible("PropSkillBox", "disable"));
  EXPECT_TRUE(Visible("PropSkillBox", "count"));
  EXPECT_EQ(Child("PropSkillBox", "count")->text(), "3");
  EXPECT_EQ(prop->transform()->position(), chosenBird->transform()->position()) << "the prop travels with the bird";

  // Fired in flight: a bullet at the prop, one use fewer, the box still open.
  ASSERT_EQ(level->currentBirdEntity->stateType, BirdState::Launch);
  const int bullets = Clones("PropBullet(Clone)");
  EXPECT_TRUE(PressUI(Child("PropSkillBox", "click"))) << "the box took the press";
  EXPECT_EQ(skill->count, 2);
  EXPECT_EQ(Child("PropSkillBox", "count")->text(), "2");
  EXPECT_EQ(Clones("PropBullet(Clone)"), bullets + 1) << "the skill fired its bullet";
  EXPECT_EQ(level->currentBirdObj.get(), chosenBird);
  EXPECT_TRUE(Shown("PropSkillBox"));

  // Once the bird has come to rest a tap in the level calls the next bird; a press on the box
  // still only fires the skill.
  for (int i = 0; i < 1800 && level->currentBirdEntity && level->currentBirdEntity->stateType != BirdState::End; ++i)
    Step();
  ASSERT_TRUE(level->currentBirdEntity);
  ASSERT_EQ(level->currentBirdEntity->stateType, BirdState::End) << "the flight ended";
  ASSERT_EQ(level->currentBirdObj.get(), chosenBird);
  EXPECT_TRUE(PressUI(Child("PropSkillBox", "click")));
  EXPECT_EQ(skill->count, 1);
  EXPECT_EQ(Child("PropSkillBox", "count")->text(), "1");
  EXPECT_EQ(level->currentBirdObj.get(), chosenBird) << "the press on the box called the next bird";

  TapLevel();
  EXPECT_NE(level->currentBirdObj.get(), chosenBird) << "a tap in the level calls the next bird";
  EXPECT_FALSE(level->currentPropEntity) << "the next bird comes without a prop";
  Steps(30);
  EXPECT_FALSE(Shown("PropSkillBox")) << "the box closed for the next bird";
  for (auto& [lvl, line] : logLines) EXPECT_NE(lvl, engine::LogLevel::Error) << line;
}

}  // namespace
