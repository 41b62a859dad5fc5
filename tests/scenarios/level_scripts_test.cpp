// Every shipped level played by the real program, headless, from a recorded pointer script,
// judged by what it leaves in the player's save file; then a restart from that file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "support/shipped_levels.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// A recorded script and what it must end in. Frames 0: played to the script's last event and a
// settling time after it (the win is saved once the last pig and the last bird are at rest).
struct Play {
  std::string script;
  int area, level, frames;
  bool won;
};
void PrintTo(const Play& p, std::ostream* os) { *os << p.script; }

const std::string kScripts = std::string(BORRAK_SOURCE_DIR) + "/tests/scenarios/scripts/";
constexpr int kSettleFrames = 600;

std::string ScriptOf(int area, int level) {
  return "Area" + std::to_string(area) + "Level" + std::to_string(level) + ".json";
}

// Every level a player can enter, won by its own script, and the scripts of special cases.
std::vector<Play> Plays() {
  std::vector<Play> out;
  for (auto [area, level] : testsupport::ShippedLevels()) out.push_back({ScriptOf(area, level), area, level, 0, true});
  out.push_back({"Area2Level2LastPigAfterLastBird.json", 2, 2, 1000, true});
  out.push_back({"Area1Level1OutOfBirds.json", 1, 1, 1900, false});
  return out;
}

// The frame of the script's last event; -1 when the file is missing or holds no events.
int LastFrame(const std::string& file) {
  std::ifstream in(file);
  if (!in) return -1;
  json doc = json::parse(in, nullptr, false);
  int last = -1;
  if (doc.is_array())
    for (auto& e : doc)
      if (e.is_object() && e.contains("frame") && e["frame"].is_number_integer())
        last = std::max(last, e["frame"].get<int>());
  return last;
}

class LevelScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    homeDir = std::make_unique<testsupport::TempDir>("scenario");
    home = homeDir->str();
  }
  void TearDown() override { homeDir.reset(); }

  // Runs the program headless with its save folder under `home`; returns the exit status.
  int Run(const std::string& args) const {
    std::string cmd =
        "XDG_DATA_HOME='" + home + "' " + BORRAK_BINARY + " --headless " + args + " >'" + home + "/log.txt' 2>&1";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  json Level(int area, int level) const {
    std::ifstream in(home + "/Borrak/save.json");
    if (!in) return json();
    json doc = json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("allArea")) return json();
    for (auto& a : doc["allArea"])
      if (a["id"] == area && level >= 1 && level <= static_cast<int>(a["levelList"].size()))
        return a["levelList"][level - 1];
    return json();
  }
  std::string Log() const {
    std::ifstream in(home + "/log.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::unique_ptr<testsupport::TempDir> homeDir;
  std::string home;
};

class EachLevel : public LevelScripts, public ::testing::WithParamInterface<Play> {};
}  // namespace

TEST_P(EachLevel, TheRecordedScriptEndsAsRecorded) {
  const Play& p = GetParam();
  std::string script = kScripts + p.script;
  const int last = LastFrame(script);
  ASSERT_GE(last, 0) << "level " << p.area << ":" << p.level << " has no recorded script " << script;
  const int frames = p.frames > 0 ? p.frames : last + kSettleFrames;
  ASSERT_EQ(Run("--level " + std::to_string(p.area) + ":" + std::to_string(p.level) + " --frames " +
                std::to_string(frames) + " --input " + script),
            0)
      << Log();
  json lvl = Level(p.area, p.level);
  ASSERT_TRUE(lvl.is_object()) << "no saved progress\n" << Log();
  EXPECT_EQ(lvl["isSuccess"].get<bool>(), p.won) << Log();
  if (p.won) {
    EXPECT_GT(lvl["maxScore"].get<double>(), 0.0);
    json next = Level(p.area, p.level + 1);
    if (next.is_object()) EXPECT_TRUE(next["isAvailable"].get<bool>()) << "the next level is unlocked";
  }
  EXPECT_EQ(Log().find("Error:"), std::string::npos) << Log();
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachLevel, ::testing::ValuesIn(Plays()), [](const ::testing::TestParamInfo<Play>& i) {
  return i.param.script.substr(0, i.param.script.find('.'));
});

// A script no play reaches has lost its level (a level taken out of the table, a misspelt name).
TEST(LevelScriptFiles, EveryRecordedScriptIsPlayed) {
  std::vector<std::string> played;
  for (const Play& p : Plays()) played.push_back(p.script);
  for (auto& e : fs::directory_iterator(kScripts)) {
    if (e.path().extension() != ".json") continue;
    const std::string name = e.path().filename().string();
    EXPECT_NE(std::find(played.begin(), played.end(), name), played.end()) << name << " is played by no test";
  }
}

TEST_F(LevelScripts, ProgressSurvivesARestartAndAWorseReplayKeepsTheBest) {
  std::string dir = std::string(BORRAK_SOURCE_DIR) + "/tests/scenarios/scripts/";
  ASSERT_EQ(Run("--level 1:1 --frames 1380 --input " + dir + "Area1Level1.json"), 0) << Log();
  double best = Level(1, 1)["maxScore"].get<double>();
  ASSERT_GT(best, 0);
  // A new run: the title scene's start-up reads the file and merges the table into it.
  ASSERT_EQ(Run("--frames 30"), 0) << Log();
  EXPECT_TRUE(Level(1, 1)["isSuccess"].get<bool>());
  EXPECT_DOUBLE_EQ(Level(1, 1)["maxScore"].get<double>(), best);
  EXPECT_TRUE(Level(1, 2)["isAvailable"].get<bool>());
  // A lost replay saves nothing and keeps the best score.
  ASSERT_EQ(Run("--level 1:1 --frames 1900 --input " + dir + "Area1Level1OutOfBirds.json"), 0) << Log();
  EXPECT_TRUE(Level(1, 1)["isSuccess"].get<bool>());
  EXPECT_DOUBLE_EQ(Level(1, 1)["maxScore"].get<double>(), best);
}
