// Every shipped level played by the real program, headless, from a recorded pointer script,
// judged by what it leaves in the player's save file; then a restart from that file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
struct Play {
  const char* script;
  int area, level, frames;
  bool won;
};
void PrintTo(const Play& p, std::ostream* os) { *os << p.script; }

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
  std::string script = std::string(BORRAK_SOURCE_DIR) + "/tests/scenarios/scripts/" + p.script;
  ASSERT_EQ(Run("--level " + std::to_string(p.area) + ":" + std::to_string(p.level) + " --frames " +
                std::to_string(p.frames) + " --input " + script),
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

INSTANTIATE_TEST_SUITE_P(
    Shipped, EachLevel,
    ::testing::Values(Play{"Area1Level1.json", 1, 1, 1380, true}, Play{"Area1Level2.json", 1, 2, 1190, true},
                      Play{"Area1Level3.json", 1, 3, 960, true}, Play{"Area1Level4.json", 1, 4, 5600, true},
                      Play{"Area1Level5.json", 1, 5, 760, true}, Play{"Area2Level1.json", 2, 1, 2931, true},
                      Play{"Area2Level2.json", 2, 2, 1020, true}, Play{"Area2Level3.json", 2, 3, 3340, true},
                      Play{"Area2Level4.json", 2, 4, 2620, true}, Play{"Area2Level5.json", 2, 5, 990, true},
                      Play{"Area2Level6.json", 2, 6, 2248, true},
                      Play{"Area2Level2LastPigAfterLastBird.json", 2, 2, 1000, true},
                      Play{"Area1Level1OutOfBirds.json", 1, 1, 1900, false}),
    [](const ::testing::TestParamInfo<Play>& i) {
      std::string n = i.param.script;
      n = n.substr(0, n.find('.'));
      return n;
    });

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
