// The screen framework: the thirteen screens made once per run in their fixed order, the
// set-once rule, CloseAll in registration order (closing transitions included), and the calls
// that must work without a live VimoManager.
#include <algorithm>

#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Vimo/Controller/LevelInitController.h"
#include "Scripts/Vimo/Controller/TitleInitController.h"
#include "Scripts/Vimo/Entity/UI/GameMainBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/PropSkillBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectAreaBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/TitleBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/VictoryBoxEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game_fixture.h"
#include "vimo_fixture.h"

namespace {

using namespace vimotest;
using Vimo::VimoConstant;
using Vimo::VimoInitController;
using Vimo::VimoManager;

// Packages are static state that outlives a test, so they are removed on both sides of each one.
// InitUI then reads the package from the assets directory in force at that moment, which the tests
// with temporary assets depend on.
class VimoFrameworkTest : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UIPackage::RemoveAllPackages();
  }
  void TearDown() override {
    GameTest::TearDown();
    UIPackage::RemoveAllPackages();
  }
  // A scene built in code holding one of the shipped UI templates.
  void WatchSceneWithTemplate(const std::string& scene, const std::string& templatePath) {
    // The path is captured by value because the builder runs later, when the scene loads, and the
    // caller's string may be gone by then.
    loads.Watch(scene, [templatePath] { engine::Instantiate(engine::Resources::LoadPrefab(templatePath)); });
  }
  // The builders that Watch registers keep a pointer to this object and count into it, so it is a
  // fixture member that lives through the whole test and is not copied.
  SceneLoads loads;
};

TEST_F(VimoFrameworkTest, TheThirteenScreensAreMadeInTheirOrderWhichIsAlsoTheStackingOrder) {
  VimoInitController::InitUI();
  // Comparing the whole key list checks the order and also rules out missing or extra names.
  EXPECT_EQ(VimoManager::uiDic.Keys(), ScreenOrder());
  auto& root = UIRoot::Instance();
  EXPECT_EQ(root.designSize().x, 1072);
  EXPECT_EQ(root.designSize().y, 603);
  const auto& layer = root.layer(engine::ui::UILayer::Normal)->children();
  // This has to stop the test on a mismatch, since the loop below uses one index for both the
  // layer and the name list.
  ASSERT_EQ(layer.size(), ScreenOrder().size());
  for (size_t i = 0; i < layer.size(); ++i) {
    // The same index must give the same object in both places: index 7, for example, is TitleBox
    // in the name list and the eighth child of the layer.
    EXPECT_EQ(layer[i], ScreenComponent(ScreenOrder()[i])) << "stacking place " << i;
    EXPECT_EQ(Vimo::VimoManager::uiDic.entries()[i].second->name, ScreenOrder()[i]);
    EXPECT_FALSE(layer[i]->visible()) << ScreenOrder()[i] << " starts hidden";
  }
  // Twelve screens store themselves in VimoConstant, the speech bubble in the character's manager.
  EXPECT_TRUE(VimoConstant::gameMenuBox && VimoConstant::gameMainBox && VimoConstant::selectAraeBox &&
              VimoConstant::selectLevelBox && VimoConstant::titleBox && VimoConstant::victoryBox &&
              VimoConstant::failBox && VimoConstant::statementBox && VimoConstant::waveTextBox &&
              VimoConstant::selectBirdListBox && VimoConstant::selectPropListBox && VimoConstant::propSkillBoxEntity);
  EXPECT_EQ(VimoConstant::propSkillBoxEntity->component, ScreenComponent("PropSkillBox"));
  EXPECT_EQ(VimoConstant::titleBox->component, ScreenComponent("TitleBox"));
  EXPECT_EQ(VimoConstant::selectAraeBox->component, ScreenComponent("SelectAreaBox"));
  // The character's manager holds the bubble under another type, so it is cast before the pointers
  // are compared. A failed cast gives null and fails here, because the loop has already used every
  // registry entry as non-null.
  EXPECT_EQ(
      std::dynamic_pointer_cast<Vimo::Entity::VimoComponentEntity>(Borrak::Manager::BorrakManager::borrakSayDialogBox),
      VimoManager::uiDic.TryGet("BorrakSayDialogBox"));
}

TEST_F(VimoFrameworkTest, ASecondInitialiserInTheSameRunMakesNothing) {
  VimoInitController::InitUI();
  // Holding the first screen and its component keeps them alive, so a replacement could not turn
  // up at the same address and pass for the original.
  auto title = VimoConstant::titleBox;
  auto first = ScreenComponent("TitleBox");
  VimoInitController::InitUI();
  // A second InitUI might stop before it reaches any single screen, so the call for one name is
  // tried by itself as well.
  VimoInitController::InitUIByName<Vimo::Entity::UI::TitleBoxEntity>("TitleBox");
  EXPECT_EQ(VimoManager::uiDic.size(), 13u);
  // The layer is counted apart from the registry: a duplicate put on the root under a name already
  // taken would leave 13 keys but 14 children.
  EXPECT_EQ(UIRoot::Instance().layer(engine::ui::UILayer::Normal)->numChildren(), 13);
  EXPECT_EQ(VimoConstant::titleBox, title);
  EXPECT_EQ(ScreenComponent("TitleBox"), first);
}

TEST_F(VimoFrameworkTest, TheSetOnceRuleLeavesASecondScreenOfAClassUntouched) {
  VimoInitController::InitUI();
  auto registered = VimoConstant::gameMainBox;
  // This screen is built by hand and never registered, so its Init meets a field that InitUI has
  // already filled.
  auto other =
      std::make_shared<Vimo::Entity::UI::GameMainBoxEntity>(UIPackage::CreateObject("Game", "GameMainBox")->asCom());
  // The marker is written before Init, so any set-up that touched the score would overwrite it.
  other->component->GetChild("score")->SetText("untouched");
  other->Init();
  EXPECT_EQ(VimoConstant::gameMainBox, registered) << "the field keeps the first screen";
  EXPECT_TRUE(other->component->visible()) << "no hiding";
  EXPECT_EQ(other->component->GetChild("score")->text(), "untouched") << "no set-up";
  EXPECT_TRUE(other->component->GetChild("next")->onClick.empty()) << "no button binding";
  // The registered screen does have a handler on the same button, which shows that the empty one
  // above comes from the skipped set-up.
  EXPECT_FALSE(registered->component->GetChild("next")->onClick.empty());
}

TEST_F(VimoFrameworkTest, ANameThePackageLacksRegistersNothingAndTheOthersAreStillMade) {
  UseTempAssets();
  // Only the option button has a place and a size, because it is the only one clicked: its centre
  // lies at 10 + 60 / 2 = 40 on both axes of the screen.
  WriteAsset("Vimo/Game.json", R"({"name": "Game", "components": {
      "TitleBox": {"type": "component", "width": 1072, "height": 603, "children": [
        {"type": "button", "name": "option", "x": 10, "y": 10, "width": 60, "height": 60},
        {"type": "button", "name": "selectLevel"}, {"type": "button", "name": "statement"},
        {"type": "button", "name": "exit"}]},
      "Picture": {"type": "image"}}})");
  VimoInitController::InitUI();
  // Names that could not be made leave no key behind, not even one with a null screen.
  EXPECT_EQ(VimoManager::uiDic.Keys(), std::vector<std::string>{"TitleBox"});
  EXPECT_TRUE(VimoConstant::titleBox);
  EXPECT_FALSE(VimoConstant::gameMenuBox) << "no menu in this package";
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "GameMenuBox"));
  // The title's option button finds no menu and does nothing.
  VimoConstant::titleBox->Open();
  // The title must be open by now, since Click fails the test when the UI root's hit test does not
  // land on the button.
  Click(ScreenChild("TitleBox", "option"));
  EXPECT_TRUE(Shown("TitleBox"));

  // An item that is not a component is no screen either.
  VimoInitController::InitUIByName<Vimo::Entity::DefaultComponentEntity>("Picture");
  EXPECT_FALSE(VimoManager::uiDic.ContainsKey("Picture"));
}

TEST_F(VimoFrameworkTest, AMissingPackageMakesNoScreenAndSaysWhy) {
  UseTempAssets();
  VimoInitController::InitUI();
  EXPECT_TRUE(VimoManager::uiDic.empty());
  EXPECT_FALSE(VimoConstant::titleBox);
  bool said = log.Contains("\"Vimo/Game\" could not be loaded");
  EXPECT_TRUE(said);
}

// Records the order in which the screens are closed.
struct ClosingSpy : Vimo::Entity::DefaultComponentEntity {
  // The list is borrowed from the test, so it must outlive every Close call made on the spy.
  ClosingSpy(ComponentPtr c, std::vector<std::string>* log) : DefaultComponentEntity(std::move(c)), log(log) {}
  // The base Close is not called, so closing a spy records its name and leaves its component as it
  // was.
  void Close() override { log->push_back(name); }
  std::vector<std::string>* log;
};

TEST_F(VimoFrameworkTest, CloseAllWalksTheScreensInRegistrationOrder) {
  // InitUIByName is used here without InitUI, so the package has to be loaded first.
  LoadShippedPackage();
  std::vector<std::string> closed;
  // StatementBox comes last in the usual creation order but first here, so a walk in that fixed
  // order, or by name, would not match.
  const std::vector<std::string> order = {"StatementBox", "TitleBox", "GameMainBox", "FailBox"};
  for (const auto& name : order)
    VimoInitController::InitUIByName(name, [&closed](std::shared_ptr<engine::ui::GComponent> c) {
      return std::make_shared<ClosingSpy>(c, &closed);
    });
  Vimo::VimoManager::uiDic.Add("Empty", nullptr);  // a null entry is skipped
  VimoManager::CloseAll();
  EXPECT_EQ(closed, order);
}

TEST_F(VimoFrameworkTest, CloseAllPlaysTheClosingTransitionsOfHiddenScreensAndTheyEndHidden) {
  VimoInitController::InitUI();
  VimoConstant::titleBox->Open();
  VimoManager::CloseAll();
  EXPECT_FALSE(Shown("TitleBox")) << "a plain screen hides at once";
  for (const char* name : {"GameMenuBox", "VictoryBox", "FailBox"}) {
    auto t0 = ScreenComponent(name)->GetTransition("t0");
    // Closing is the opening transition t0 played backwards. These three screens were never
    // opened, so CloseAll starts it whatever their state.
    EXPECT_TRUE(t0->playing() && t0->reversed()) << name << " plays its closing transition while hidden";
  }
  // The flag is up as soon as CloseAll returns and must be down again once the transition has run,
  // which the last check confirms.
  EXPECT_TRUE(VimoConstant::victoryBox->closing());
  Steps(30);  // half a second of real time: longer than any closing transition
  for (const char* name : {"GameMenuBox", "VictoryBox", "FailBox"}) {
    EXPECT_FALSE(ScreenComponent(name)->GetTransition("t0")->playing()) << name;
    EXPECT_FALSE(ScreenComponent(name)->visible()) << name;
  }
  EXPECT_FALSE(VimoConstant::victoryBox->closing());
}

TEST_F(VimoFrameworkTest, ToTitleNeedsNoLiveManager) {
  VimoInitController::InitUI();
  // Without this precondition the test would prove nothing, as a live manager could be doing the
  // work.
  ASSERT_FALSE(VimoManager::Instance) << "no scene holds a VimoManager";
  loads.Watch("Title");
  VimoConstant::gameMainBox->Open();
  VimoManager::ToTitle();
  EXPECT_FALSE(Shown("GameMainBox"));
  EXPECT_EQ(loads["Title"], 0) << "the load comes at the end of the frame";
  Steps(1);
  EXPECT_EQ(loads["Title"], 1);
}

TEST_F(VimoFrameworkTest, ButtonsBoundInOneSceneWorkInTheNext) {
  WatchSceneWithTemplate("Title", "Prefabs/Vimo/TitleUI");
  ASSERT_TRUE(engine::World::Get().LoadSceneNow("Title"));
  Steps(1);
  ASSERT_TRUE(Shown("TitleBox"));
  // The reference turns false once its object is destroyed, which is how the change of scene is
  // confirmed below.
  engine::Ref<VimoManager> first = VimoManager::Instance;
  ASSERT_TRUE(first);

  // The title button that leads on to the area choice closes every screen through the registry.
  loads.Watch("Other");
  // LoadScene only asks for the load, which happens at the end of the next frame, whereas
  // LoadSceneNow above loads before it returns.
  engine::World::Get().LoadScene("Other");
  Steps(1);
  EXPECT_FALSE(first) << "the first scene's manager is gone";
  // The screen and its click handler outlive the scene, so the handler has to work without the
  // manager that existed when it was bound.
  Click(ScreenChild("TitleBox", "selectLevel"));
  EXPECT_FALSE(Shown("TitleBox"));
  EXPECT_TRUE(Shown("SelectAreaBox"));
}

TEST_F(VimoFrameworkTest, LoadingTheTitleSceneAgainMakesNoSecondSetAndOpensTheTitleAtTheEndOfItsFirstFrame) {
  WatchSceneWithTemplate("Title", "Prefabs/Vimo/TitleUI");
  ASSERT_TRUE(engine::World::Get().LoadSceneNow("Title"));
  auto title = ScreenComponent("TitleBox");
  EXPECT_FALSE(title) << "the screens are made before the scene's first frame, not at the load";
  Steps(1);
  title = ScreenComponent("TitleBox");
  ASSERT_TRUE(title);
  EXPECT_TRUE(title->isShown());

  // The title is hidden first, so that finding it shown later can only be the new scene's doing.
  VimoManager::CloseAll();
  engine::World::Get().LoadScene("Title");
  Steps(1);  // the load happens at the end of this frame
  // The count includes the LoadSceneNow at the start: one load there and one here.
  EXPECT_EQ(loads["Title"], 2);
  EXPECT_FALSE(title->isShown());
  Steps(1);  // the new scene's first frame
  EXPECT_EQ(ScreenComponent("TitleBox"), title) << "the same screens";
  EXPECT_EQ(UIRoot::Instance().layer(engine::ui::UILayer::Normal)->numChildren(), 13);
  EXPECT_TRUE(title->isShown());
  auto* controller = engine::FindObjectOfType<Vimo::TitleInitController>();
  ASSERT_TRUE(controller);
  EXPECT_TRUE(controller->_flag);
  VimoConstant::titleBox->Close();
  // Further frames give the controller the chance to open the title again, which its raised flag
  // must prevent.
  Steps(3);
  EXPECT_FALSE(title->isShown()) << "it opens once per scene load";
}

TEST_F(VimoFrameworkTest, TheLevelTemplateOpensTheHeadUpDisplay) {
  WatchSceneWithTemplate("Level", "Prefabs/Vimo/LevelUI");
  ASSERT_TRUE(engine::World::Get().LoadSceneNow("Level"));
  Steps(1);
  EXPECT_TRUE(Shown("GameMainBox"));
  EXPECT_FALSE(Shown("TitleBox"));
  EXPECT_EQ(VimoManager::uiDic.size(), 13u);
  ASSERT_TRUE(VimoManager::Instance);
  EXPECT_TRUE(VimoInitController::Instance);
}

TEST_F(VimoFrameworkTest, DestroyTakesTheScreenOutOfTheRegistryAndOffTheRoot) {
  VimoInitController::InitUI();
  auto screen = VimoManager::uiDic.TryGet("StatementBox");
  // The screen and its component are both held here, so they can still be examined after Destroy
  // has dropped them from the registry.
  auto component = screen->component;
  screen->Destroy();
  EXPECT_FALSE(VimoManager::uiDic.ContainsKey("StatementBox"));
  EXPECT_EQ(VimoManager::uiDic.size(), 12u);
  EXPECT_FALSE(component->onStage());
  EXPECT_TRUE(component->isDisposed());
  VimoManager::CloseAll();  // the statement's field still holds it: closing it is harmless

  // Unlike Destroy on one screen, this only empties the layer: the 12 remaining entries stay
  // registered and their components are not disposed.
  VimoManager::DestroyAllComponent();
  EXPECT_EQ(UIRoot::Instance().layer(engine::ui::UILayer::Normal)->numChildren(), 0);
  EXPECT_EQ(VimoManager::uiDic.size(), 12u) << "the registry is left alone";
  EXPECT_FALSE(ScreenComponent("TitleBox")->isDisposed());
}

}  // namespace
