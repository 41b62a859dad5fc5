// From the title into level 1, as a player goes: the shipped scenes "Title" and "Level" with the
// screens' templates, the shipped tables and level data, headless through the real frame loop,
// every press fed through the engine's input and the UI root's own hit testing.
#include <gtest/gtest.h>

#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Controller/VimoInitController.h"
#include "Scripts/Vimo/Entity/VimoComponentEntity.h"
#include "Scripts/Vimo/Manager/VimoManager.h"
#include "engine/app/Engine.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "game_fixture.h"
#include "screen_driver.h"

namespace {

using engine::Vector2;
using engine::ui::GObjectPtr;
using engine::ui::UIRoot;
using Level::Static::AreaStatic;
using testsupport::screens::Child;
using testsupport::screens::Shown;
using testsupport::screens::Step;
using testsupport::screens::Steps;

class TitleToLevelTest : public testsupport::screens::ScreensTest {
 protected:
  // Presses and releases over the centre of `o`, which must be what the UI root hits there.
  static void Press(const GObjectPtr& o) {
    ASSERT_TRUE(o);
    auto& root = UIRoot::Instance();
    Vector2 at = o->LocalToRoot({o->width() / 2, o->height() / 2});
    GObjectPtr hit = root.HitTestRoot(at);
    bool inside = false;
    for (const engine::ui::GObject* h = hit.get(); h; h = h->parent()) inside |= h == o.get();
    ASSERT_TRUE(inside) << o->name() << " is covered by " << (hit ? hit->name() : "nothing");
    testsupport::screens::PressCentre(o);
  }
};

TEST_F(TitleToLevelTest, FromTheTitleThroughTheAreaAndLevelChoiceIntoLevelOne) {
  ASSERT_TRUE(engine::World::Get().LoadSceneNow("Title"));
  Steps(2);
  ASSERT_TRUE(Shown("TitleBox")) << "the title opens at the end of the scene's first frame";
  ASSERT_FALSE(AreaStatic::allArea.empty()) << "the game manager merged the area table";

  Press(Child("TitleBox", "selectLevel"));
  ASSERT_TRUE(Shown("SelectAreaBox"));
  EXPECT_FALSE(Shown("TitleBox"));
  auto areas = Child("SelectAreaBox", "list")->asList();
  ASSERT_EQ(areas->numItems(), static_cast<int>(AreaStatic::allArea.size()));

  Press(areas->GetChildAt(0));
  ASSERT_TRUE(Shown("SelectLevelBox"));
  EXPECT_EQ(AreaStatic::currentArea->id, 1);
  EXPECT_EQ(Child("SelectLevelBox", "chapter")->text(), "第1章");
  auto levels = Child("SelectLevelBox", "list")->asList();
  ASSERT_EQ(levels->numItems(), AreaStatic::currentArea->levelCount);

  Press(levels->GetChildAt(0)->asCom()->GetChild("level"));
  EXPECT_EQ(engine::World::Get().activeSceneName(), "Level") << "loaded at the end of the press's frame";
  EXPECT_EQ(AreaStatic::currentLevel->level, 1);
  EXPECT_FALSE(Shown("SelectLevelBox"));

  Steps(1);
  ASSERT_TRUE(Prop::Manager::LevelAssetManager::Instance) << "the level scene runs";
  ASSERT_TRUE(Level::Manager::LevelInitialManager::Instance) << "level 1's layout is made";
  EXPECT_TRUE(Shown("GameMainBox")) << "the head-up display opens at the end of the level's first frame";
  EXPECT_EQ(Child("GameMainBox", "level")->text(), "1");
  EXPECT_EQ(Vimo::VimoManager::uiDic.size(), 13u) << "no second set of screens";
  EXPECT_EQ(engine::Time::timeScale(), 1) << "the menu's closing step ran or is harmless";

  // The game is live: after the camera introduction a tap brings the first bird.
  Steps(200);
  Step([] { engine::Input::PointerDown(0, 536, 560); });
  Step([] { engine::Input::PointerUp(0, 536, 560); });
  Steps(30);
  EXPECT_TRUE(Prop::Manager::LevelAssetManager::Instance->currentBirdObj) << "the first bird came to the slingshot";

  // And back: the menu's "toTitle" leads to the title scene with the title shown again.
  Press(Child("GameMainBox", "option"));
  ASSERT_TRUE(Shown("GameMenuBox"));
  Steps(30);
  Press(Child("GameMenuBox", "toTitle"));
  EXPECT_EQ(engine::World::Get().activeSceneName(), "Title");
  Steps(30);
  EXPECT_TRUE(Shown("TitleBox"));
  EXPECT_FALSE(Shown("GameMainBox"));
  EXPECT_FALSE(Shown("GameMenuBox"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  for (auto& [level, line] : logLines) EXPECT_NE(level, engine::LogLevel::Error) << line;
}

TEST_F(TitleToLevelTest, WinsLevelOneFromARecordedScriptAndGoesOnToLevelTwo) {
  ASSERT_TRUE(engine::World::Get().LoadSceneNow("Title"));
  Steps(2);
  Press(Child("TitleBox", "selectLevel"));
  Press(Child("SelectAreaBox", "list")->asList()->GetChildAt(0));
  Press(Child("SelectLevelBox", "list")->asList()->GetChildAt(0)->asCom()->GetChild("level"));
  ASSERT_EQ(engine::World::Get().activeSceneName(), "Level");

  // The script was recorded from the level's first frame on.
  engine::ScriptedInput script;
  std::string error;
  ASSERT_TRUE(script.LoadFile(BORRAK_SOURCE_DIR "/tests/scenarios/scripts/Area1Level1.json", error)) << error;
  long long start = engine::Time::frameCount();
  for (int i = 0; i < 1500 && !Shown("VictoryBox"); ++i)
    Step([&] { script.Feed(engine::Time::frameCount() + 1 - start); });
  for (int i = 0; i < 900 && !Shown("VictoryBox"); ++i) Step();
  ASSERT_TRUE(Shown("VictoryBox")) << "level 1 is won";
  EXPECT_TRUE(AreaStatic::allArea[0].levelList[0].isSuccess);
  EXPECT_TRUE(AreaStatic::allArea[0].levelList[1].isAvailable);

  Steps(60);  // the victory screen's opening transition
  Press(Child("VictoryBox", "next"));
  Press(Child("VictoryBox", "next"));  // a second press loads nothing more
  Steps(60);
  EXPECT_EQ(engine::World::Get().activeSceneName(), "Level");
  EXPECT_EQ(AreaStatic::currentLevel->level, 2);
  ASSERT_TRUE(Level::Manager::LevelInitialManager::Instance) << "level 2's layout is made";
  EXPECT_FALSE(Shown("VictoryBox"));
  for (auto& [level, line] : logLines) EXPECT_NE(level, engine::LogLevel::Error) << line;
}

}  // namespace
