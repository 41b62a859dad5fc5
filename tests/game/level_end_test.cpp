// The end of a level: the win's bonus for the birds left, the record it saves, the next level it
// unlocks, the victory screen; the loss and its half second of grace.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "borrak_fixture.h"
#include "engine/save/SaveStore.h"
#include "level_flow_fixture.h"

namespace levelflow {
namespace {

class LevelEndTest : public LevelFlowTest {
 protected:
  void Configure() override {
    LevelFlowTest::Configure();
    if (!withScreens) return;
    ShowShippedScreens();
    // The frame in which each end screen comes up.
    afterFrame = [this, victory = false, fail = false]() mutable {
      for (auto [screen, shown, at] : {std::tuple{"VictoryBox", &victory, &victoryAt}, {"FailBox", &fail, &failAt}}) {
        const bool now = vimotest::Shown(screen);
        if (now && !*shown) at->push_back(engine::Time::timeAsDouble());
        *shown = now;
      }
    };
  }
  bool withScreens = true;
  void StartWithBirds(int birds, int level = 1, const std::function<void()>& alsoInScene = {}) {
    Layout layout;
    for (int i = 0; i < birds; ++i) layout.birds.push_back("Prefabs/Bird/Red");
    StartLevel(layout, level, alsoInScene);
  }
  // Kills the pigs while a bird waits on the slingshot: the next input step wins the level.
  // Returns the game time at which the win began.
  double WinWithBirdOnSlingshot() {
    BringFirstBird();
    KillAllPigs();
    Step();
    EXPECT_TRUE(manager->levelEnded());
    return engine::Time::timeAsDouble();
  }
  // Follows the score and the record of level `level` for `seconds`, frame by frame.
  void Watch(double seconds, int level = 1) {
    float last = manager->score;
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i) {
      Step();
      if (manager->score != last) gains.push_back({engine::Time::timeAsDouble(), manager->score - last});
      last = manager->score;
      if (recordedAt < 0 && Record(level).isSuccess) recordedAt = engine::Time::timeAsDouble();
    }
  }
  struct Gain {
    double at;
    float value;
  };
  std::vector<Gain> gains;
  std::vector<double> victoryAt, failAt;
  double recordedAt = -1;
};

TEST_F(LevelEndTest, EachBirdLeftPaysTheBonusInStepsAfterASecond) {
  struct Case {
    bool doubled;
    float step;
  };
  for (const Case& c : {Case{false, 10000}, Case{true, 20000}}) {
    SCOPED_TRACE(c.doubled ? "double score" : "plain");
    ResetWorld();
    UseArea(1, 3, 1);
    gains.clear();
    victoryAt.clear();
    sounds.clear();
    recordedAt = -1;
    StartWithBirds(3);
    common->doubleScore = c.doubled;
    const float before = manager->score;
    const double won = WinWithBirdOnSlingshot();
    Watch(4);
    ASSERT_EQ(gains.size(), 3u) << "the bird on the slingshot and the two waiting";
    // Each wait ends on the first frame at or after its time: within a frame of it.
    for (size_t i = 0; i < gains.size(); ++i) {
      EXPECT_FLOAT_EQ(gains[i].value, c.step);
      const double gap = i == 0 ? gains[0].at - won : gains[i].at - gains[i - 1].at;
      EXPECT_NEAR(gap, i == 0 ? 1.0 : 0.2, 0.03) << "step " << i;
    }
    EXPECT_FLOAT_EQ(manager->score - before, 3 * c.step);
    EXPECT_NEAR(recordedAt - gains.back().at, 0.2, 0.03) << "after the last bird's turn";
    ASSERT_EQ(victoryAt.size(), 1u);
    EXPECT_NEAR(victoryAt[0] - recordedAt, 1.5, 0.03);
    EXPECT_EQ(SoundCount("Victory"), 1);
    EXPECT_EQ(SoundCount("Chirp"), 2) << "each waiting bird chirps as it is paid";
  }
}

TEST_F(LevelEndTest, AWinByTheLastFlightPaysNothingAndRecordsSooner) {
  StartWithBirds(1);
  BringFirstBird();
  Launch({-1, 0});
  KillAllPigs();
  Steps(2);
  EXPECT_FALSE(manager->levelEnded()) << "no check while the bird flies";
  manager->currentBirdEntity->UpdateState(BirdState::End);
  const float before = manager->score;
  sounds.clear();
  Tap();
  ASSERT_TRUE(manager->levelEnded());
  const double won = engine::Time::timeAsDouble() - kDt;  // the press frame
  Watch(3.5);
  EXPECT_TRUE(gains.empty() || (gains.size() == 1 && gains[0].value == 0));
  EXPECT_FLOAT_EQ(manager->score, before);
  EXPECT_EQ(SoundCount("Win"), 1);
  EXPECT_NEAR(recordedAt - won, 1.2, 0.05);
  ASSERT_EQ(victoryAt.size(), 1u);
  EXPECT_NEAR(victoryAt[0] - recordedAt, 1.5, 0.03);
  EXPECT_TRUE(common->disableOperation) << "the level stays locked under the screen";
}

TEST_F(LevelEndTest, TheBestScoreIsKept) {
  struct Case {
    float saved;
    float expected;  // the play scores 30000
  };
  for (const Case& c : {Case{50000, 50000}, Case{10000, 30000}}) {
    ResetWorld();
    // Each case's progress is the whole save: a file left by the case before would be merged in
    // (a best score on disk is never lowered).
    std::filesystem::remove(SaveFile());
    UseArea(1, 3, 1);
    Record(1).isSuccess = true;
    Record(1).maxScore = c.saved;
    StartWithBirds(3);
    WinWithBirdOnSlingshot();
    Watch(2);
    EXPECT_FLOAT_EQ(manager->score, 30000);
    EXPECT_FLOAT_EQ(Record(1).maxScore, c.expected);
    EXPECT_TRUE(Record(1).isSuccess);
    auto saved = engine::SaveStore::Load<std::vector<Level::Entity::Area::AreaEntity>>("allArea", {});
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FLOAT_EQ(saved[0].levelList[0].maxScore, c.expected) << "the whole list is saved";
  }
}

TEST_F(LevelEndTest, AWinUnlocksTheNextLevelWhenThereIsOne) {
  struct Case {
    int levelCount, records, level;
    std::vector<bool> available;  // of every record after the win
    bool logged;
  };
  const Case cases[] = {
      {3, 3, 2, {true, false, true}, false},   // level 2 makes level 3 available
      {3, 3, 3, {true, false, false}, false},  // the last level unlocks nothing
      {5, 3, 3, {true, false, false}, true},   // the area counts more levels than it has records
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " of " << c.levelCount);
    ResetWorld();
    logLines.clear();
    UseArea(1, c.levelCount, c.level, c.records);
    StartWithBirds(1, c.level);
    WinWithBirdOnSlingshot();
    Watch(1.5, c.level);
    EXPECT_TRUE(Record(c.level).isSuccess);
    std::vector<bool> available;
    for (auto& l : AreaStatic::currentArea->levelList) available.push_back(l.isAvailable);
    EXPECT_EQ(available, c.available);
    EXPECT_EQ(LoggedAny("无法解锁"), c.logged);
  }
}

TEST_F(LevelEndTest, AWinAfterTheCharacterDiedRecordsTheKillAndALossDoesNot) {
  struct Case {
    bool character, killed, win, before, after;
  };
  const Case cases[] = {
      {false, false, true, false, false},  // no character in the level: nothing was killed
      {true, false, true, false, false},  {true, true, true, false, true},
      {true, false, true, true, true},    // an earlier kill stays recorded
      {true, true, false, false, false},  // a loss records nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character << ", killed " << c.killed << ", win " << c.win);
    ResetWorld();
    UseArea(1, 3, 1);
    Record(1).isKillBorrak = c.before;
    borraktest::CharacterScene character;
    StartWithBirds(c.win ? 1 : 0, 1, [&] {
      if (!c.character) return;
      character = borraktest::MakeCharacterScene();
      character.borrak->transform()->setPosition({0, 30, 0});
    });
    if (c.killed) {
      character.body->ChangeHealth(-1000);
      ASSERT_TRUE(character.body->IsDying());
      Run(5.1);  // nothing to land on: it dies when its time is up
      ASSERT_FALSE(character.manager->borrakObj);
    }
    if (c.win) {
      WinWithBirdOnSlingshot();
    } else {
      Tap();
    }
    Watch(1.5);
    EXPECT_EQ(Record(1).isSuccess, c.win);
    EXPECT_EQ(Record(1).isKillBorrak, c.after);
  }
}

TEST_F(LevelEndTest, WithoutBirdsTheLevelIsLostHalfASecondLater) {
  StartWithBirds(0);
  Tap();
  ASSERT_TRUE(manager->levelEnded());
  const double lost = engine::Time::timeAsDouble() - kDt;
  EXPECT_TRUE(camera->disabledDrag);
  Watch(3);
  ASSERT_EQ(failAt.size(), 1u);
  EXPECT_NEAR(failAt[0] - lost, 0.5, 0.03);
  EXPECT_EQ(SoundCount("Lose"), 1);
  EXPECT_TRUE(victoryAt.empty());
  EXPECT_TRUE(common->disableOperation);
  EXPECT_TRUE(camera->disabledDrag) << "the loss keeps the drag locked";
  EXPECT_FALSE(Record(1).isSuccess);
  EXPECT_FALSE(engine::SaveStore::HasKey("allArea")) << "a loss saves nothing";
}

TEST_F(LevelEndTest, ThePigsDyingDuringTheGraceTurnTheLossIntoAWin) {
  StartWithBirds(0);
  Tap();
  ASSERT_TRUE(manager->levelEnded());
  Run(0.3);
  KillAllPigs();
  Watch(3.5);
  EXPECT_TRUE(failAt.empty());
  EXPECT_EQ(SoundCount("Lose"), 0);
  EXPECT_EQ(victoryAt.size(), 1u);
  EXPECT_TRUE(Record(1).isSuccess);
}

TEST_F(LevelEndTest, TheVictoryAndFailureScreensAreOptional) {
  withScreens = false;
  ResetWorld();
  StartWithBirds(0);
  Tap();
  Watch(1);
  EXPECT_EQ(SoundCount("Lose"), 1) << "the loss runs to its end without a failure screen";
}

}  // namespace
}  // namespace levelflow
