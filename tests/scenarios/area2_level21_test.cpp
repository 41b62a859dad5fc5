// Level 2:21 played by the real program from its recorded script, in developer mode: the
// character starts that level with 5000 health, so the birds that hit it there take away more
// than the 500 it has on the other levels of the area and it lives on to the win.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace {

struct HealthLine {
  double health, change;
};

// The character's health lines of a developer log ("Borrak血量<after>(<change>)"), in order.
std::vector<HealthLine> CharacterHealth(const std::string& log) {
  static const std::regex line(R"(\{Borrak\} Borrak血量([0-9.]+)\(([-+][0-9.]+)\))");
  std::vector<HealthLine> out;
  for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it)
    out.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  return out;
}

TEST(Area2Level21, TheCharacterTakesMoreThanFiveHundredAndLivesToTheWin) {
  testsupport::TempDir home("level21");
  const std::string script = std::string(BORRAK_SOURCE_DIR) + "/tests/scenarios/scripts/Area2Level21.json";
  const std::string cmd = "XDG_DATA_HOME='" + home.str() + "' " + BORRAK_BINARY +
                          " --headless --dev --level 2:21 --frames 6000 --input '" + script + "' >'" +
                          (home / "log.txt").string() + "' 2>&1";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;
  std::stringstream log;
  log << std::ifstream(home / "log.txt").rdbuf();

  const std::vector<HealthLine> lines = CharacterHealth(log.str());
  ASSERT_FALSE(lines.empty()) << "no bird hit the character\n" << log.str();
  // Its first hit was taken from 5000.
  EXPECT_NEAR(lines.front().health - lines.front().change, 5000.0, 0.2);
  double taken = 0;
  for (const HealthLine& l : lines) {
    if (l.change < 0) taken -= l.change;
    // A hit that reaches the health leaves the dying character at exactly 1.
    EXPECT_GT(l.health, 1.0) << "the character was dealt a killing hit";
  }
  EXPECT_GT(taken, 500.0) << "the hits would not have killed a character of 500 health";

  std::ifstream saved(home / "Borrak" / "save.json");
  nlohmann::json save = nlohmann::json::parse(saved, nullptr, false);
  ASSERT_TRUE(save.is_object() && save.contains("allArea")) << log.str();
  for (auto& area : save["allArea"]) {
    if (area["id"] != 2) continue;
    const auto& level = area["levelList"].at(20);
    EXPECT_TRUE(level["isSuccess"].get<bool>()) << log.str();
    EXPECT_FALSE(level["isKillBorrak"].get<bool>()) << "the win was recorded as a kill of the character";
  }
}

}  // namespace
