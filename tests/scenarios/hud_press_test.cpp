// A press on the head-up display's buttons belongs to the screens: in level 1, reached from the
// title as a player goes, pressing pause or replay neither brings a bird nor calls the next one,
// while a press on empty level space still does.
#include <gtest/gtest.h>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "game_fixture.h"
#include "screen_driver.h"

namespace {

using Prop::Manager::LevelAssetManager;
using testsupport::screens::Child;
using testsupport::screens::PressCentre;
using testsupport::screens::Shown;
using testsupport::screens::Step;
using testsupport::screens::Steps;

class HudPressTest : public testsupport::screens::ScreensTest {
 protected:
  static void IntoLevelOne() {
    ASSERT_TRUE(engine::World::Get().LoadSceneNow("Title"));
    Steps(2);
    PressCentre(Child("TitleBox", "selectLevel"));
    PressCentre(Child("SelectAreaBox", "list")->asList()->GetChildAt(0));
    PressCentre(Child("SelectLevelBox", "list")->asList()->GetChildAt(0)->asCom()->GetChild("level"));
    ASSERT_EQ(engine::World::Get().activeSceneName(), "Level");
    Steps(200);  // the camera's introduction
    ASSERT_TRUE(LevelAssetManager::Instance);
  }
  // A press and release on empty level space (the top of the screen, clear of the buttons).
  static void TapLevel() {
    Step([] { engine::Input::PointerDown(0, 760, 585); });
    Step([] { engine::Input::PointerUp(0, 760, 585); });
  }
  static void PauseAndResume() {
    PressCentre(Child("GameMainBox", "option"));
    ASSERT_TRUE(Shown("GameMenuBox"));
    Steps(30);
    PressCentre(Child("GameMenuBox", "back"));
    Steps(30);
    ASSERT_FALSE(Shown("GameMenuBox"));
  }
};

TEST_F(HudPressTest, PauseIsNotATapInTheLevel) {
  IntoLevelOne();
  LevelAssetManager* manager = LevelAssetManager::Instance.get();

  PauseAndResume();
  EXPECT_FALSE(manager->currentBirdObj) << "the press on pause brought no bird";

  TapLevel();
  Steps(30);
  ASSERT_TRUE(manager->currentBirdObj) << "a press on the level brings the first bird";

  // A bird that has come to rest: pause must not send for the next one.
  engine::GameObject* resting = manager->currentBirdObj.get();
  manager->currentBirdEntity->UpdateState(Prop::Enum::BirdState::End);
  PauseAndResume();
  EXPECT_EQ(manager->currentBirdObj.get(), resting);

  TapLevel();
  EXPECT_NE(manager->currentBirdObj.get(), resting) << "a press on the level calls the next bird";
}

TEST_F(HudPressTest, ReplayIsNotATapInTheLevel) {
  IntoLevelOne();
  LevelAssetManager* manager = LevelAssetManager::Instance.get();
  // The press frame alone: the replay itself (on the release) reloads the scene.
  const auto replay = Child("GameMainBox", "replay");
  ASSERT_TRUE(replay);
  auto& root = engine::ui::UIRoot::Instance();
  engine::Vector2 px = root.RootToScreen(replay->LocalToRoot({replay->width() / 2, replay->height() / 2}));
  px.y = static_cast<float>(root.screenHeight()) - px.y;
  Step([px] { engine::Input::PointerDown(0, px.x, px.y); });
  EXPECT_TRUE(root.PressTakenThisFrame());
  EXPECT_FALSE(manager->currentBirdObj) << "the press on replay brought no bird";
  Step([px] { engine::Input::PointerUp(0, px.x, px.y); });
  Steps(2);
  EXPECT_EQ(engine::World::Get().activeSceneName(), "Level");
  EXPECT_EQ(Level::Static::AreaStatic::currentLevel->level, 1) << "the replay loaded the same level";
}

}  // namespace
