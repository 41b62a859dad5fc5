// The front-end screens: the title's buttons, the area choice and the level choice built from a
// prepared progress (totals, stars, locks), and the way from a level item into the level scene.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Vimo/Entity/UI/GameMenuBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectAreaBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectLevelBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/StatementBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/TitleBoxEntity.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "game_fixture.h"
#include "vimo_fixture.h"

namespace {

using namespace vimotest;
using Level::Entity::Area::AreaEntity;
using Level::Entity::Area::LevelEntity;
using Level::Static::AreaStatic;
using Vimo::VimoConstant;
using Vimo::Entity::UI::SelectLevelBoxEntity;

// Shared ground for the front-end tests: no tables, the shipped UI package, and the screens built
// from it. A test writes its progress straight into AreaStatic::allArea, opens a screen through
// VimoConstant, presses its children and reads back what is shown.
class VimoFrontTest : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Starts without tables; a test that needs an area table calls UseTables again before it opens
    // a screen.
    UseTables({});
    LoadShippedPackage();
    Vimo::VimoInitController::InitUI();
  }
  // The base fixture is taken down first and the packages go last, so the next SetUp loads the
  // shipped package with none registered.
  void TearDown() override {
    GameTest::TearDown();
    UIPackage::RemoveAllPackages();
  }

  // Builds a record as a fresh save would hold it: levels numbered from 1, the first one open, the
  // others locked, no wins and no scores set. Area(1, 3, true) gives levels 1, 2 and 3 with level
  // 1 open. Tests change single levels afterwards.
  static AreaEntity Area(int id, int levelCount, bool available, const std::string& img = "Area1") {
    AreaEntity a;
    a.id = id;
    a.name = "区域" + std::to_string(id);
    a.levelCount = levelCount;
    a.img = img;
    a.isAvailable = available;
    // Numbers start at 1 while the list starts at 0, so level n is levelList[n - 1].
    for (int i = 1; i <= levelCount; ++i) {
      LevelEntity l;
      l.level = i;
      l.isAvailable = i == 1;
      a.levelList.push_back(l);
    }
    return a;
  }
  // An area table listing these ids (each with its picture "Area<id>" and 3 levels).
  static std::string AreaTable(const std::vector<int>& ids) {
    // Made an array explicitly: with no ids it dumps as "[]", where a default json value would
    // dump as "null".
    nlohmann::json rows = nlohmann::json::array();
    for (int id : ids)
      rows.push_back({{"id", id},
                      {"name", "区域" + std::to_string(id)},
                      {"level_count", 3},
                      {"img", "Area" + std::to_string(id)},
                      {"available", true}});
    return rows.dump();
  }
  // The items of a screen's list.
  static std::vector<GObjectPtr> Items(const std::string& screen) {
    // A child that is no list gives an empty vector instead of a null access. The vector is a copy
    // made at the call, so a test that reopens a screen calls this again to see the rebuilt items.
    auto list = ScreenChild(screen, "list")->asList();
    return list ? list->children() : std::vector<GObjectPtr>{};
  }
  // The path may go down through nested components with dots, as in "level.text". The item itself
  // must be a component, since asCom() is used unchecked.
  static GObjectPtr ItemChild(const GObjectPtr& item, const std::string& path) {
    return item->asCom()->GetChildByPath(path);
  }
};

TEST_F(VimoFrontTest, TheAreaChoiceListsEveryAreaAndOnlyAvailableOnesLeadOn) {
  // The table lists the same three ids as the records below, because the choice leaves out an area
  // whose id the table lacks.
  UseTables({{"bird_birdarea", AreaTable({1, 2, 3})}});
  // The locked area sits in the middle, so the open area after it also shows that a locked item
  // does not shift which area a later button leads to.
  AreaStatic::allArea = {Area(1, 3, true, "Area1"), Area(2, 3, false, "Area2"), Area(3, 3, true, "Area3")};
  VimoConstant::titleBox->Open();
  Click(ScreenChild("TitleBox", "selectLevel"));
  EXPECT_FALSE(Shown("TitleBox"));
  ASSERT_TRUE(Shown("SelectAreaBox"));
  auto items = Items("SelectAreaBox");
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(ItemChild(items[1], "icon")->icon(), "ui://Game/Area2") << "a locked area still shows its picture";
  for (std::size_t i = 0; i < items.size(); ++i)
    EXPECT_EQ(ItemChild(items[i], "title")->text(), AreaStatic::allArea[i].name) << "each picture names its area";

  Click(items[1]);
  EXPECT_TRUE(Shown("SelectAreaBox")) << "an area that is not available does nothing";
  EXPECT_FALSE(Shown("SelectLevelBox"));

  Click(items[2]);
  // Compared by address: currentArea points into allArea, so the vector must not be reassigned or
  // resized while that pointer is in use.
  EXPECT_EQ(AreaStatic::currentArea, &AreaStatic::allArea[2]);
  EXPECT_FALSE(Shown("SelectAreaBox"));
  ASSERT_TRUE(Shown("SelectLevelBox"));
  EXPECT_EQ(ScreenChild("SelectLevelBox", "chapter")->text(), "第3章");
  EXPECT_EQ(ScreenChild("SelectLevelBox", "title")->text(), "区域3");

  Click(ScreenChild("SelectLevelBox", "back"));
  EXPECT_TRUE(Shown("SelectAreaBox"));
  EXPECT_FALSE(Shown("SelectLevelBox"));
  // Going back opens the area choice a second time; a list that was not emptied first would hold 6
  // items here.
  EXPECT_EQ(Items("SelectAreaBox").size(), 3u) << "rebuilt, not added to";
  Click(ScreenChild("SelectAreaBox", "back"));
  EXPECT_TRUE(Shown("TitleBox"));
  EXPECT_FALSE(Shown("SelectAreaBox"));
}

// An old save recorded area 3, which the table no longer lists: the choice offers areas 1 and 2
// (their buttons still lead to their own areas), and a save keeps area 3's record in the file.
TEST_F(VimoFrontTest, AnAreaTheTableNoLongerListsIsLeftOffTheChoiceButKeptInTheSave) {
  UseTables({{"bird_birdarea", AreaTable({1, 2})}});
  // The saved order is 1, 3, 2 while the table's is 1, 2, so a button's position and its record's
  // position differ. The second button is area 2, whose record is allArea[2]; taking the button's
  // index would open allArea[1], which is area 3.
  AreaStatic::allArea = {Area(1, 3, true), Area(3, 3, true, "Area3"), Area(2, 3, true, "Area2")};
  // The name and the win set here are what the save is checked for below, so a record rebuilt from
  // defaults would not pass.
  AreaStatic::allArea[1].name = "玻璃湾";
  AreaStatic::allArea[1].levelList[0].isSuccess = true;
  VimoConstant::selectAraeBox->Open();
  auto items = Items("SelectAreaBox");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(ItemChild(items[0], "title")->text(), "区域1");
  EXPECT_EQ(ItemChild(items[1], "title")->text(), "区域2");
  EXPECT_EQ(ItemChild(items[1], "icon")->icon(), "ui://Game/Area2");
  Click(items[1]);
  EXPECT_EQ(AreaStatic::currentArea, &AreaStatic::allArea[2]) << "the second button is area 2, not the saved second";
  ASSERT_TRUE(Shown("SelectLevelBox"));
  // The chapter number comes from the area's id: this record lies at index 2, and a number made
  // from the position would read 3.
  EXPECT_EQ(ScreenChild("SelectLevelBox", "chapter")->text(), "第2章");

  // Saved after the choice has been shown, so leaving area 3 off the screen must not have removed
  // it from allArea. All three records are written, in their old order.
  AreaStatic::SaveAreaInfo();
  nlohmann::json saved = nlohmann::json::parse(ReadSaveFile());
  ASSERT_EQ(saved["allArea"].size(), 3u);
  EXPECT_EQ(saved["allArea"][1]["name"], "玻璃湾");
  EXPECT_TRUE(saved["allArea"][1]["levelList"][0]["isSuccess"].get<bool>()) << "its progress is kept";
}

TEST_F(VimoFrontTest, TheLevelChoiceShowsTotalsStarsAndLocksOfThePreparedProgress) {
  // A single area with id 2 at index 0, again keeping id and position apart.
  AreaStatic::allArea = {Area(2, 12, true)};
  auto& levels = AreaStatic::allArea[0].levelList;
  // Prepares three kinds of level: 1 and 2 are won, 3 is open but not won, and 4 to 12 are locked.
  // Level 2 alone has the borrak mark.
  levels[0].isSuccess = levels[1].isSuccess = true;
  levels[0].maxScore = 1500;
  levels[1].maxScore = 800;
  levels[1].isKillBorrak = true;
  levels[0].isAvailable = levels[1].isAvailable = levels[2].isAvailable = true;
  AreaStatic::SetCurrentArea(AreaStatic::allArea[0]);
  VimoConstant::selectLevelBox->Open();

  EXPECT_EQ(ScreenChild("SelectLevelBox", "chapter")->text(), "第2章");
  EXPECT_EQ(ScreenChild("SelectLevelBox", "totalScore")->text(), "2300");
  auto items = Items("SelectLevelBox");
  ASSERT_EQ(items.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE("level item " + std::to_string(i + 1));
    const auto& item = items[static_cast<size_t>(i)];
    EXPECT_EQ(ItemChild(item, "level.text")->text(), std::to_string(i + 1));
    // The two star children are opposites, and they follow the win, not the lock: level 3 is open
    // and still shows "star_".
    EXPECT_EQ(ItemChild(item, "star")->visible(), i < 2);
    EXPECT_EQ(ItemChild(item, "star_")->visible(), i >= 2);
    // Page 0 of the controller is an open level and page 1 a locked one, so the switch comes at i
    // = 3, one later than that of the stars.
    EXPECT_EQ(item->asCom()->GetController("c1")->selectedIndex(), i < 3 ? 0 : 1);
    EXPECT_EQ(ItemChild(item, "borrak")->visible(), i == 1);
    const std::string score = i == 0 ? "1500" : i == 1 ? "800" : "0";
    EXPECT_EQ(ItemChild(item, "score")->text(), score);
    // Both score texts carry the same number, whichever of them the item's current page shows.
    EXPECT_EQ(ItemChild(item, "score_")->text(), score);
  }

  // Opened again with more progress: rebuilt from scratch, the total with it.
  levels[2].isSuccess = true;
  // A fraction tells the item's text from its share in the total: the item reads "2.5", but the
  // total takes 2, giving 1500 + 800 + 2 = 2302.
  levels[2].maxScore = 2.5f;
  VimoConstant::selectLevelBox->Open();
  EXPECT_EQ(Items("SelectLevelBox").size(), 12u);
  EXPECT_EQ(ItemChild(Items("SelectLevelBox")[2], "score")->text(), "2.5");
  EXPECT_EQ(ScreenChild("SelectLevelBox", "totalScore")->text(), "2302");
}

TEST_F(VimoFrontTest, ABestScoreCountsTowardTheTotalAsTheWholeNumberItsTextShows) {
  // The share follows the text, which keeps seven significant digits. 9999999 has seven and counts
  // in full; 12345678 has eight, is shown rounded as 1.234568E+07 and so counts as 12345680. A
  // fraction is dropped: 2.5 counts as 2.
  struct Case {
    float score;
    long long share;
  } cases[] = {{0, 0}, {1500, 1500}, {2.5f, 2}, {9999999, 9999999}, {12345678, 12345680}, {1e8f, 100000000}};
  for (const auto& c : cases) EXPECT_EQ(SelectLevelBoxEntity::TotalShare(c.score), c.share) << c.score;
}

TEST_F(VimoFrontTest, AnAvailableLevelLoadsTheLevelSceneAndALockedOneCannotBePressed) {
  // Counts the loads by scene name. It has to watch "Level" before the press that loads it.
  SceneLoads loads;
  loads.Watch("Level");
  AreaStatic::allArea = {Area(1, 3, true)};
  AreaStatic::SetCurrentArea(AreaStatic::allArea[0]);
  VimoConstant::selectLevelBox->Open();
  auto items = Items("SelectLevelBox");
  ASSERT_EQ(items.size(), 3u);

  // Area() opened level 1 alone, so the second item is locked. The press goes to the pixel where
  // its button lies.
  ClickAt(PixelOf(ItemChild(items[1], "level")));
  EXPECT_EQ(loads["Level"], 0) << "a locked level";
  EXPECT_TRUE(Shown("SelectLevelBox"));

  Click(ItemChild(items[0], "level"));
  EXPECT_EQ(loads["Level"], 1);
  EXPECT_EQ(AreaStatic::currentLevel, &AreaStatic::allArea[0].levelList[0]);
  EXPECT_FALSE(Shown("SelectLevelBox")) << "every screen closed on the way";
}

TEST_F(VimoFrontTest, AnAreaWithFewerRecordsThanLevelsStillListsEveryLevelAndSaysWhatIsWrong) {
  AreaStatic::allArea = {Area(1, 3, true)};
  // Shortens the records and leaves levelCount at 3, so the two disagree.
  AreaStatic::allArea[0].levelList.resize(2);
  AreaStatic::allArea[0].levelList[1].maxScore = 40;
  AreaStatic::SetCurrentArea(AreaStatic::allArea[0]);
  VimoConstant::selectLevelBox->Open();
  // The number of items follows levelCount, not the records. The level without a record adds
  // nothing to the total, which is 0 + 40.
  EXPECT_EQ(Items("SelectLevelBox").size(), 3u);
  EXPECT_EQ(ScreenChild("SelectLevelBox", "totalScore")->text(), "40");
  bool said = log.Contains("2 level records for a level count of 3");
  EXPECT_TRUE(said);
}

// Each added button used to lay the whole list out again: 100,000 saved levels froze the screen.
TEST_F(VimoFrontTest, TheLevelListIsLaidOutOnceItIsFilledNotOncePerLevel) {
  AreaStatic::allArea = {Area(1, 1000, true)};
  AreaStatic::SetCurrentArea(AreaStatic::allArea[0]);
  // The list exists from InitUI on and is refilled by Open(), so it can be fetched before the
  // screen is shown. Its layout counter keeps running, which is why the difference is tested.
  auto list = ScreenChild("SelectLevelBox", "list")->asList();
  ASSERT_TRUE(list);
  const long long before = list->layoutCount();
  VimoConstant::selectLevelBox->Open();
  ASSERT_EQ(Items("SelectLevelBox").size(), 1000u);
  // A layout for each added item would count at least 1000 here; the limit of 10 leaves room for a
  // few layouts around the filling.
  EXPECT_LT(list->layoutCount() - before, 10) << "laid out per level";
  auto last = Items("SelectLevelBox").back();
  // Keeps the low count honest: a list that was never laid out would also pass the check above,
  // but would leave its last item at 0, 0.
  EXPECT_GT(last->y() + last->x(), 0) << "the last level is laid out after the others";
}

TEST_F(VimoFrontTest, TheTitleOpensTheMenuAndTheStatementOverItself) {
  VimoConstant::titleBox->Open();
  Click(ScreenChild("TitleBox", "statement"));
  EXPECT_TRUE(Shown("StatementBox"));
  EXPECT_TRUE(Shown("TitleBox"));
  Click(ScreenChild("StatementBox", "back"));
  EXPECT_FALSE(Shown("StatementBox"));
  EXPECT_TRUE(Shown("TitleBox"));

  Click(ScreenChild("TitleBox", "option"));
  EXPECT_TRUE(Shown("GameMenuBox"));
  EXPECT_TRUE(Shown("TitleBox"));
  // The pause is there right after the press, without waiting for the opening transition.
  EXPECT_EQ(engine::Time::timeScale(), 0);
  VimoConstant::gameMenuBox->Close();
  // Close() only starts the closing transition. These frames let it end, in real time, as the time
  // scale is still 0.
  Steps(30);
  EXPECT_FALSE(Shown("GameMenuBox"));
  EXPECT_TRUE(Shown("TitleBox"));
}

TEST_F(VimoFrontTest, ExitQuitsTheApplication) {
  VimoConstant::titleBox->Open();
  // Makes sure no earlier request is pending, which would let the final check pass without the
  // press.
  ASSERT_FALSE(engine::Application::quitRequested());
  Click(ScreenChild("TitleBox", "exit"));
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(VimoFrontTest, TheAreasComeFromTheTablesWhenNothingIsSaved) {
  // No records are set in this test, so the choice must fill them from the table when it opens.
  // The locked area is listed as well.
  UseTables({{"bird_birdarea", R"([{"id": 1, "name": "青草坡", "level_count": 2, "img": "Area1", "available": true},
                                   {"id": 2, "name": "石头镇", "level_count": 2, "img": "Area2", "available": false}])"}});
  VimoConstant::selectAraeBox->Open();
  EXPECT_EQ(Items("SelectAreaBox").size(), 2u);
}

TEST_F(VimoFrontTest, BrokenTablesLeaveAnEmptyAreaChoiceAndALoggedError) {
  // The text cannot be parsed, so the read fails inside Open(). The error must be caught there:
  // the screen still comes up, with an empty list and a line in the log.
  UseTables({{"bird_birdarea", "not json"}});
  VimoConstant::selectAraeBox->Open();
  EXPECT_TRUE(Items("SelectAreaBox").empty());
  EXPECT_TRUE(Shown("SelectAreaBox"));
  bool said = log.Contains("SelectAreaBox: the areas could not be read");
  EXPECT_TRUE(said);
}

}  // namespace
