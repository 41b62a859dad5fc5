// The in-level screens on a real level: the head-up display (score, wave counter, boss bar, the
// "next" button), the wave banner, and the victory and failure screens at the end of the level.
#include "Scripts/Vimo/Controller/LevelInitController.h"
#include "Scripts/Vimo/Entity/UI/FailBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/GameMainBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/VictoryBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/WaveTextBoxEntity.h"
#include "level_flow_fixture.h"
#include "vimo_fixture.h"

namespace {

using namespace levelflow;
using Vimo::VimoConstant;
using Vimo::Entity::UI::VictoryBoxEntity;
using vimotest::Click;
using vimotest::ClickAt;
using vimotest::PixelOf;
using vimotest::SceneLoads;
using vimotest::ScreenChild;
using vimotest::ScreenComponent;
using vimotest::Shown;

// Adds the shipped screens and a count of scene loads to the level-flow fixture. A test starts a
// level with StartWithBirds, drives it through the manager or by presses, and reads the screens;
// replay, next and the way to the title show up as counts in loads.
class VimoLevelScreensTest : public LevelFlowTest {
 protected:
  void SetUp() override {
    LevelFlowTest::SetUp();
    ShowShippedScreens();
    loads.Watch("Level");
    loads.Watch("Title");
  }

  // Without waves the level keeps the pigs a Layout has by default. With waves those pigs are
  // dropped, so the pigs come from the waves alone. Zero birds is allowed and gives a level that
  // is lost at the first tap.
  void StartWithBirds(int birds, std::vector<json> waves = {}, int level = 1) {
    Layout layout;
    for (int i = 0; i < birds; ++i) layout.birds.push_back("Prefabs/Bird/Red");
    if (!waves.empty()) {
      layout.pigs = {};
      layout.waves = std::move(waves);
    }
    StartLevel(layout, level);
  }
  static std::string Text(const std::string& screen, const std::string& child) {
    return ScreenChild(screen, child)->text();
  }
  static bool ChildShown(const std::string& screen, const std::string& child) {
    return ScreenChild(screen, child)->isShown();
  }
  // The pointer does not own the bar and is good as long as the screen holds it, so the tests
  // fetch it anew at each use.
  engine::ui::GProgressBar* BossBar() const {
    return ScreenChild("GameMainBox", "bossHealth.health")->asProgress().get();
  }
  // Kills the pigs while a bird waits on the slingshot and runs on until the victory screen is up.
  void Win() {
    // With a bird waiting, the death of the last pig ends the level in the next frame. The ASSERTs
    // below return from this helper alone, and they need it to be void.
    BringFirstBird();
    KillAllPigs();
    Step();
    ASSERT_TRUE(manager->levelEnded());
    // The victory screen comes some time after the end of the level. The limit of 400 frames turns
    // a screen that never comes into a failed check instead of an endless loop.
    for (int i = 0; i < 400 && !Shown("VictoryBox"); ++i) Step();
    ASSERT_TRUE(Shown("VictoryBox"));
    Run(0.5);  // its opening transition
  }

  SceneLoads loads;
};

TEST_F(VimoLevelScreensTest, TheDisplayOpensAtTheEndOfTheFirstFrameAndFollowsTheScore) {
  StartWithBirds(1, {}, 2);
  ASSERT_TRUE(Shown("GameMainBox"));
  EXPECT_EQ(Text("GameMainBox", "level"), "2");
  EXPECT_EQ(Text("GameMainBox", "score"), "0");
  EXPECT_FALSE(ChildShown("GameMainBox", "next")) << "no bird has been launched";
  // ChangeScore adds to the score: 0 + 1234.5, then + 12345678 makes about 12346912. That is more
  // than seven digits, so the text changes to 1.234691E+07. Both texts are read without a frame in
  // between, so the display must refresh inside the call.
  manager->ChangeScore(1234.5f);
  EXPECT_EQ(Text("GameMainBox", "score"), "1234.5");
  manager->ChangeScore(12345678);
  EXPECT_EQ(Text("GameMainBox", "score"), "1.234691E+07");
}

TEST_F(VimoLevelScreensTest, AOneWaveLevelShowsNoCounterAndNoBanner) {
  // Uses a real wave list of length one, not a level without waves, so the counter and the banner
  // are left out because of the count.
  StartWithBirds(1, {WaveObject(1, {PigObject("P", {6, 0})})});
  Run(0.5);
  EXPECT_FALSE(ChildShown("GameMainBox", "wave"));
  EXPECT_FALSE(Shown("WaveTextBox"));
}

TEST_F(VimoLevelScreensTest, AThreeWaveLevelCountsItsWavesAndAnnouncesEach) {
  // Each wave has a single pig, so one KillAllPigs() ends exactly one wave.
  StartWithBirds(1, {WaveObject(1, {PigObject("A", {6, 0})}), WaveObject(2, {PigObject("B", {7, 0})}),
                     WaveObject(3, {PigObject("C", {8, 0})})});
  EXPECT_TRUE(ChildShown("GameMainBox", "wave"));
  EXPECT_EQ(Text("GameMainBox", "wave"), "第 1 / 3 波");
  EXPECT_TRUE(Shown("WaveTextBox"));
  EXPECT_EQ(Text("WaveTextBox", "text"), "第 1 波");

  // Before a wave has started the counter reads wave 1.
  manager->currentWaveEntity = nullptr;
  // Redraws the counter while there is no wave entity; null has to read as wave 1 and must not be
  // followed.
  VimoConstant::gameMainBox->UpdateWave();
  EXPECT_EQ(Text("GameMainBox", "wave"), "第 1 / 3 波");

  // The banner closes itself when its transition ends, with nothing else closing it.
  const float banner = ScreenComponent("WaveTextBox")->GetTransition("t0")->duration();
  Run(banner + 0.1);
  EXPECT_FALSE(Shown("WaveTextBox"));

  // Clears wave 1 while a bird waits on the slingshot; one frame later the second wave has begun,
  // and the counter and the banner must both have moved on.
  BringFirstBird();
  KillAllPigs();
  Step();
  ASSERT_EQ(manager->currentWaveNumber, 2);
  EXPECT_EQ(Text("GameMainBox", "wave"), "第 2 / 3 波");
  EXPECT_TRUE(Shown("WaveTextBox"));
  EXPECT_EQ(Text("WaveTextBox", "text"), "第 2 波");
  Run(banner + 0.1);
  EXPECT_FALSE(Shown("WaveTextBox"));
}

TEST_F(VimoLevelScreensTest, TheBannerHidesAtTheEndOfItsTransitionAlsoWhileTheGameIsPaused) {
  StartWithBirds(1, {WaveObject(1, {PigObject("A", {6, 0})}), WaveObject(2, {PigObject("B", {7, 0})})});
  ASSERT_TRUE(Shown("WaveTextBox"));
  // Stops the game clock while the banner is up. Its transition counts real time; on game time it
  // would never end and the banner would stay through the pause.
  engine::Time::setTimeScale(0);
  Run(ScreenComponent("WaveTextBox")->GetTransition("t0")->duration() + 0.1);
  EXPECT_FALSE(Shown("WaveTextBox"));
}

TEST_F(VimoLevelScreensTest, TheBossBarFollowsTheBossAndHidesAtItsDeath) {
  // An ordinary pig shares the wave, so the bar has to follow the boss and not just the first pig.
  StartWithBirds(1, {WaveObject(1, {PigObject("Small", {6, 0}), PigObject("Boss", {7, 0}, true, true)})});
  // A plain pointer, used up to the deadly hit and not after the Step() that follows it, because
  // the dead pig is gone at the end of the frame.
  auto* boss = manager->bossPigEntity.get();
  ASSERT_TRUE(boss);
  ASSERT_TRUE(ChildShown("GameMainBox", "bossHealth"));
  EXPECT_FLOAT_EQ(BossBar()->min(), 0);
  EXPECT_FLOAT_EQ(BossBar()->max(), 100);
  EXPECT_FLOAT_EQ(BossBar()->value(), 100) << "full";

  // 100 - 30 = 70, read in the same frame: the bar follows the health change itself.
  boss->ChangeHealth(-30);
  EXPECT_FLOAT_EQ(BossBar()->value(), 70);
  EXPECT_TRUE(ChildShown("GameMainBox", "bossHealth"));

  boss->ChangeHealth(-200);  // dies, pays its score (a refresh of the display) in the same frame
  EXPECT_FALSE(ChildShown("GameMainBox", "bossHealth"));
  Step();
  // By now the boss object is gone. Updating once more shows that a missing boss keeps the bar
  // hidden.
  VimoConstant::gameMainBox->Update();
  EXPECT_FALSE(ChildShown("GameMainBox", "bossHealth"));
}

TEST_F(VimoLevelScreensTest, ABossRemovedWithoutAHealthChangeIsOffTheBarAtOnce) {
  StartWithBirds(1, {WaveObject(1, {PigObject("Boss", {7, 0}, true, true)})});
  ASSERT_TRUE(ChildShown("GameMainBox", "bossHealth"));
  manager->bossPigEntity->Death();  // e.g. the level edge: health left, object there to the end of the frame
  // No frame has passed since Death(), so the boss can still be reached and has health left. The
  // bar must go by its being dead, not by its health or by a null reference.
  VimoConstant::gameMainBox->Update();
  EXPECT_FALSE(ChildShown("GameMainBox", "bossHealth"));
}

TEST_F(VimoLevelScreensTest, ABossOfALaterWaveShowsAFullBarWhenItsWaveStarts) {
  // The boss is in the second wave, so the bar starts hidden and has to be shown and filled by the
  // change of wave.
  StartWithBirds(1, {WaveObject(1, {PigObject("A", {6, 0})}), WaveObject(2, {PigObject("Boss", {7, 0}, true, true)})});
  EXPECT_FALSE(ChildShown("GameMainBox", "bossHealth"));
  BringFirstBird();
  KillAllPigs();
  Step();
  ASSERT_EQ(manager->currentWaveNumber, 2);
  ASSERT_TRUE(manager->bossPigEntity);
  EXPECT_TRUE(ChildShown("GameMainBox", "bossHealth"));
  EXPECT_FLOAT_EQ(BossBar()->value(), 100);
  Step();
  manager->bossPigEntity->ChangeHealth(-25);
  EXPECT_FLOAT_EQ(BossBar()->value(), 75);
}

TEST_F(VimoLevelScreensTest, NextEndsOnlyALaunchedBird) {
  // Two birds: the first is launched and ended, and the second is needed for the last check, where
  // its coming hides the button.
  StartWithBirds(2);
  auto next = ScreenChild("GameMainBox", "next");
  VimoConstant::gameMainBox->OpenNext();  // shown out of turn, to press it
  common->disableOperation = true;        // the level itself ignores the press
  Click(next);
  EXPECT_FALSE(manager->currentBirdObj) << "before any bird came nothing happens";
  // Operation is given back at once, as the rest of the test plays the level.
  common->disableOperation = false;

  BringFirstBird();
  // Held as a Ref, which reads false once the bird is destroyed; the check after the second press
  // relies on that.
  engine::Ref<Prop::Entity::BirdEntity> bird = manager->currentBirdEntity;
  ASSERT_TRUE(bird);
  ASSERT_EQ(bird->stateType, BirdState::Preparation);
  VimoConstant::gameMainBox->OpenNext();
  Click(next);
  EXPECT_FALSE(bird->isDead()) << "a bird on the slingshot stays";
  // Hidden by hand, so that finding the button shown after the launch proves that the launch
  // itself opened it.
  VimoConstant::gameMainBox->CloseNext();

  Launch({-1.5f, -0.5f});
  ASSERT_EQ(bird->stateType, BirdState::Launch);
  EXPECT_TRUE(next->isShown()) << "shown at the launch";
  Click(next);
  EXPECT_FALSE(bird) << "the flying bird is ended (and gone at the end of the frame)";
  Tap();
  EXPECT_FALSE(next->isShown()) << "hidden when the next bird comes";
}

TEST_F(VimoLevelScreensTest, ReplayLoadsTheSameLevelAgain) {
  StartWithBirds(1);
  // Keeps the address and not the number: a replay must stay on the same record in the area's
  // level list.
  const auto* level = AreaStatic::currentLevel;
  Click(ScreenChild("GameMainBox", "replay"));
  EXPECT_EQ(loads["Level"], 1);
  EXPECT_EQ(AreaStatic::currentLevel, level);
  EXPECT_FALSE(Shown("GameMainBox"));
}

TEST_F(VimoLevelScreensTest, AWonLevelShowsTheScoreAndTheTablesLine) {
  // Key 101 is area 1, level 1, the level StartWithBirds starts by default.
  UseTables({{"bird_borraklevelwinsay", R"([{"level": 101, "content": "第一关过了。"}])"}});
  StartWithBirds(1);
  Win();
  // The final score depends on what the win paid, so the expected text is made from the manager's
  // score with the same number format.
  EXPECT_EQ(Text("VictoryBox", "score"), engine::ui::FormatNumber(manager->score));
  EXPECT_EQ(Text("VictoryBox", "text"), "第一关过了。");
}

// One input and its expected key; an empty key means that none can be made for this pair, and that
// this is logged.
struct KeyCase {
  int area, level;
  std::optional<int> key;
};

TEST_F(VimoLevelScreensTest, TheVictoryKeyIsTheAreaThenTheLevelInTwoDigits) {
  // The key is the area's digits followed by the level's, padded to two: 1 and 5 give 105, 12 and
  // 3 give 1203. It is not area * 100 + level, since 1 and 100 give 1100 and not 200. Level 0 is
  // valid and gives 100. A negative level has no key, and neither has 30000000 with 5, because
  // 3000000005 does not fit an int.
  const KeyCase cases[] = {{1, 5, 105},  {2, 21, 221},          {1, 12, 112},          {3, 7, 307},
                           {1, 99, 199}, {12, 3, 1203},         {1, 100, 1100},        {1, 0, 100},
                           {2, 0, 200},  {1, -3, std::nullopt}, {1, -1, std::nullopt}, {30000000, 5, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE("area " + std::to_string(c.area) + ", level " + std::to_string(c.level));
    // Cleared for each case, so that a line logged for an earlier pair is not counted for this
    // one.
    logLines.clear();
    EXPECT_EQ(VictoryBoxEntity::WinSayKey(c.area, c.level), c.key);
    EXPECT_EQ(LoggedAny("is not a level key"), !c.key) << "a key that can't be made is logged";
    if (!c.key) {
      int lines = 0;
      for (const auto& [level, line] : logLines) lines += line.find("is not a level key") != std::string::npos;
      EXPECT_EQ(lines, 1) << "logged once";
    }
  }
}

TEST_F(VimoLevelScreensTest, TheClosingLineFallsBackWhenTheTableHasNoRowOrCannotBeRead) {
  // Row 112 stands before row 105, so the line must be found by its key and not by its place in
  // the table.
  UseTables(
      {{"bird_borraklevelwinsay", R"([{"level": 112, "content": "十二关。"}, {"level": 105, "content": "五关。"}])"}});
  EXPECT_EQ(VictoryBoxEntity::ClosingLine(1, 12), "十二关。");
  EXPECT_EQ(VictoryBoxEntity::ClosingLine(1, 5), "五关。");
  EXPECT_EQ(VictoryBoxEntity::ClosingLine(3, 7), "你获胜了。") << "no row 307";
  EXPECT_EQ(VictoryBoxEntity::ClosingLine(1, 0), "你获胜了。") << "no row 100";
  // No key can be made for level -1; it ends in the same fallback line as a key without a row.
  EXPECT_EQ(VictoryBoxEntity::ClosingLine(1, -1), "你获胜了。");

  // With a row 100 in the table, level 0 gets its own line and nothing is logged, so 0 is not
  // treated as a missing level.
  UseTables({{"bird_borraklevelwinsay", R"([{"level": 100, "content": "试玩关。"}])"}});
  logLines.clear();
  EXPECT_EQ(VictoryBoxEntity::ClosingLine(1, 0), "试玩关。");
  EXPECT_FALSE(LoggedAny("is not a level key"));

  // The level is text and the content is missing, so reading the row fails. The failure is logged
  // and the fallback line is returned, and the victory screen still has something to show.
  UseTables({{"bird_borraklevelwinsay", R"([{"level": "x"}])"}});
  logLines.clear();
  EXPECT_EQ(VictoryBoxEntity::ClosingLine(1, 5), "你获胜了。");
  EXPECT_TRUE(LoggedAny("VictoryBox: the level-win table could not be read"));
}

TEST_F(VimoLevelScreensTest, NextPressedTwiceLoadsTheNextLevelOnce) {
  StartWithBirds(1);
  Win();
  auto next = ScreenChild("VictoryBox", "next");
  // Taken once before the first press, so both presses hit the same place whatever the closing
  // transition does to the button.
  const auto px = PixelOf(next);
  ClickAt(px);
  ClickAt(px);  // the screen is still closing: the second press is ignored
  Step();
  EXPECT_EQ(loads["Level"], 1);
  // One step on, from level 1 to 2; had the second press counted, this would be 3.
  EXPECT_EQ(AreaStatic::currentLevel->level, 2);
  EXPECT_TRUE(VimoConstant::victoryBox->_nextButtonDisabled);
  // Long enough for the closing transition to end, which is what clears the flag.
  Run(0.5);
  EXPECT_FALSE(Shown("VictoryBox"));
  EXPECT_FALSE(VimoConstant::victoryBox->_nextButtonDisabled) << "re-armed when the closing transition ended";
  EXPECT_EQ(loads["Level"], 1);
}

TEST_F(VimoLevelScreensTest, NextAfterTheAreasLastLevelGoesToTheTitle) {
  StartWithBirds(1, {}, 3);  // the area has three levels
  Win();
  Click(ScreenChild("VictoryBox", "next"));
  Step();
  // There is no level 4 to go on to, so the title is loaded and the level scene is not.
  EXPECT_EQ(loads["Title"], 1);
  EXPECT_EQ(loads["Level"], 0);
}

TEST_F(VimoLevelScreensTest, AVictoryScreenReopenedWhileClosingActsOnItsNextPress) {
  StartWithBirds(1);
  Win();
  // The flag is normally cleared when the closing transition ends. Here the screen is opened again
  // one frame into the close, so that end may never come, and opening has to clear the flag or the
  // button would stay dead.
  VimoConstant::victoryBox->_nextButtonDisabled = true;  // as after a press
  VimoConstant::victoryBox->Close();
  Step();
  VimoConstant::victoryBox->Open();
  Run(0.5);
  ASSERT_TRUE(Shown("VictoryBox"));
  EXPECT_FALSE(VimoConstant::victoryBox->_nextButtonDisabled);
  Click(ScreenChild("VictoryBox", "next"));
  EXPECT_EQ(loads["Level"], 1);
}

TEST_F(VimoLevelScreensTest, ALostLevelShowsTheFixedLineAndReplays) {
  // With no birds, the tap below finds none to bring, and the level ends as lost while its pigs
  // still stand.
  StartWithBirds(0);
  manager->ChangeScore(300);
  Tap();
  ASSERT_TRUE(manager->levelEnded());
  // The failure screen comes with a delay after the end of the level, so the run has to outlast
  // it.
  Run(1.5);
  ASSERT_TRUE(Shown("FailBox"));
  EXPECT_EQ(Text("FailBox", "text"), "菜。");
  EXPECT_EQ(Text("FailBox", "score"), "300");
  Click(ScreenChild("FailBox", "replay"));
  EXPECT_EQ(loads["Level"], 1);
  EXPECT_EQ(AreaStatic::currentLevel->level, 1);

  // The replay press has used up the first showing; the screen is opened by hand to reach its
  // other button.
  VimoConstant::failBox->Open();
  Run(0.5);
  Click(ScreenChild("FailBox", "toTitle"));
  EXPECT_EQ(loads["Title"], 1);
}

}  // namespace
