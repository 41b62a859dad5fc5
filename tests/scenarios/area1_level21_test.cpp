// Level 1:21 reacts to how often the player has knocked the character out in area 1: its recorded
// script, replayed in developer mode through the real loop with the shipped tables, logs the count
// of area-1 levels recorded as kills, and the first birds get the level's fixed lines with the
// count in place of the "$"; with no kill at all the character thanks the player after them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Borrak/Entity/BorrakSayEntity.h"
#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Game/CommandLineStart.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/app/Application.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "log_capture.h"
#include "screen_driver.h"

namespace {

using Borrak::Manager::BorrakBehaviorManager;
using nlohmann::json;

constexpr int kScriptFrames = 2131 + 600;  // the recorded win, and time to spare
constexpr int kLinesSeen = 3;              // the birds whose lines the case names

class Area1Level21 : public testsupport::screens::RecordedSeedScreensTest {
 protected:
  void SetUp() override {
    RecordedSeedScreensTest::SetUp();
    engine::AppOptions o = engine::Application::options();
    o.dev = true;
    engine::Application::SetOptions(o);
  }

  // A save of area 1 at 21 levels, the listed levels recorded as won after a kill.
  void SaveKills(const std::vector<int>& killed) {
    json levels = json::array();
    for (int l = 1; l <= 21; ++l) {
      bool kill = std::find(killed.begin(), killed.end(), l) != killed.end();
      levels.push_back({{"level", l},
                        {"isSuccess", l < 21},
                        {"isAvailable", true},
                        {"maxScore", l < 21 ? 1000.0 : 0.0},
                        {"isKillBorrak", kill}});
    }
    json area = {{"id", 1},        {"name", "青草坡"},    {"levelCount", 21},
                 {"img", "Area1"}, {"isAvailable", true}, {"levelList", levels}};
    WriteSaveFile(json({{"allArea", json::array({area})}}).dump(2));
  }

  // Plays the level's recorded script; returns the lines the character started, in order, each
  // once (a line stays current while it is said).
  std::vector<std::string> Play() {
    engine::ScriptedInput input;
    std::string error;
    EXPECT_TRUE(input.LoadFile(std::string(BORRAK_SOURCE_DIR) + "/tests/scenarios/scripts/Area1Level21.json", error))
        << error;
    EXPECT_TRUE(Game::PrepareCommandLineLevel(1, 21));
    EXPECT_TRUE(engine::World::Get().LoadSceneNow("Level"));
    std::vector<std::string> said;
    const Borrak::Entity::BorrakSayEntity* last = nullptr;
    for (int i = 0; i < kScriptFrames; ++i) {
      testsupport::screens::Step([&] { input.Feed(engine::Time::frameCount() + 1); });
      auto* behaviors = BorrakBehaviorManager::Instance.get();
      auto* now = behaviors ? behaviors->currentSayEntity.get() : nullptr;
      if (now && now != last) said.push_back(now->content);
      last = now;
    }
    return said;
  }
};

TEST_F(Area1Level21, TheFixedLinesCarryTheKillCount) {
  struct Case {
    std::vector<int> killed;  // area-1 levels recorded as won after a kill
    std::vector<std::string> first;
    bool thanked;  // the no-kill line follows the fixed ones
  };
  const Case cases[] = {
      {{},
       {"你已经打败我0次了，良心不会痛吗？", "被你打败0次还笑得出来，我也算条好汉。", "你一次都没打过我？真是个好人。"},
       true},
      {{3, 17}, {"你已经打败我2次了，良心不会痛吗？", "被你打败2次还笑得出来，我也算条好汉。"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.killed.size() << " kill-levels");
    if (!c.killed.empty()) SaveKills(c.killed);
    engine::RunState::ResetRun();
    testsupport::LogCapture log;
    std::vector<std::string> said = Play();
    const std::string count = "总共击杀次数：" + std::to_string(c.killed.size()) + "次";
    EXPECT_EQ(log.Count(count), 1) << count;
    ASSERT_GE(said.size(), c.first.size());
    EXPECT_EQ(std::vector<std::string>(said.begin(), said.begin() + c.first.size()), c.first);
    bool thanks = false;
    for (size_t i = 0; i < said.size() && i < kLinesSeen; ++i) thanks |= said[i] == "你一次都没打过我？真是个好人。";
    EXPECT_EQ(thanks, c.thanked);
    for (const std::string& line : said) EXPECT_EQ(line.find('$'), std::string::npos) << line;
    if (c.killed.empty()) {
      // The recorded run itself: the splitting pigs split and the level is won.
      EXPECT_GE(log.Count("使用技能 Skill.Entity.Pig.PigSkill5Divide"), 1);
      json save = json::parse(ReadSaveFile(), nullptr, false);
      ASSERT_TRUE(save.is_object()) << ReadSaveFile();
      EXPECT_TRUE(save["allArea"][0]["levelList"][20]["isSuccess"].get<bool>()) << ReadSaveFile();
    }
  }
}

}  // namespace
