// Saved progress: the merge with the area table, the save round trip, level choice, corrupt saves.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "Sarvi/SarviLib/SarviUtils.h"
#include "Sarvi/script/ConfigErrors.h"

#include "Scripts/Game/GameManager.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/SaveStore.h"
#include "game_fixture.h"

using Level::Static::AreaStatic;
using namespace engine;

namespace {
const char* kTwoAreas = R"([
  {"id": 1, "name": "草原", "level_count": 3, "img": "Area1", "available": true},
  {"id": 2, "name": "沙漠", "level_count": 5, "img": "Area2", "available": false}])";

class AreaTest : public testsupport::GameTest {
 protected:
  void Start(const char* table) {
    UseTables({{"bird_birdarea", table}});
    AreaStatic::InItData();
  }
  // A new run of the program: statics and the store's memory gone, the file kept.
  void Restart() { RunState::ResetRun(); }
  int FilesAside() const {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(saveDir)) {
      std::string name = e.path().filename().string();
      if (name.find("save.json.corrupt") == 0 || name.find("save.json.unreadable") == 0) ++n;
    }
    return n;
  }
};
}  // namespace

TEST_F(AreaTest, FirstStartBuildsTheListFromTheTableAndSavesIt) {
  Start(kTwoAreas);
  ASSERT_EQ(AreaStatic::allArea.size(), 2u);
  auto& a1 = AreaStatic::allArea[0];
  auto& a2 = AreaStatic::allArea[1];
  EXPECT_EQ(a1.id, 1);
  EXPECT_EQ(a1.name, "草原");
  ASSERT_EQ(a1.levelList.size(), 3u);
  ASSERT_EQ(a2.levelList.size(), 5u);
  EXPECT_FALSE(a2.isAvailable);
  for (size_t i = 0; i < a2.levelList.size(); ++i) {
    EXPECT_EQ(a2.levelList[i].level, static_cast<int>(i) + 1);
    EXPECT_EQ(a2.levelList[i].isAvailable, i == 0);
  }
  EXPECT_NE(ReadSaveFile().find("\"allArea\""), std::string::npos);
  EXPECT_EQ(AreaStatic::currentLevel->level, 0);  // the placeholder until a level is chosen
}

TEST_F(AreaTest, ALaterStartFollowsTheTableAndKeepsProgress) {
  Start(kTwoAreas);
  AreaStatic::allArea[0].levelList[0].isSuccess = true;
  AreaStatic::allArea[0].levelList[0].maxScore = 12345.5f;
  AreaStatic::allArea[0].levelList[0].isKillBorrak = true;
  AreaStatic::allArea[0].levelList[1].isAvailable = true;
  AreaStatic::SaveAreaInfo();

  Restart();
  Start(R"([
    {"id": 1, "name": "新草原", "level_count": 6, "img": "Area1b", "available": true},
    {"id": 2, "name": "沙漠", "level_count": 5, "img": "Area2", "available": true},
    {"id": 3, "name": "雪地", "level_count": 2, "img": "Area3", "available": false}])");
  ASSERT_EQ(AreaStatic::allArea.size(), 3u);
  auto& a1 = AreaStatic::allArea[0];
  EXPECT_EQ(a1.name, "新草原");
  EXPECT_EQ(a1.img, "Area1b");
  EXPECT_EQ(a1.levelCount, 3);  // the saved count is kept when the table grows
  ASSERT_EQ(a1.levelList.size(), 3u);
  EXPECT_TRUE(a1.levelList[0].isSuccess);
  EXPECT_FLOAT_EQ(a1.levelList[0].maxScore, 12345.5f);
  EXPECT_TRUE(a1.levelList[0].isKillBorrak);
  EXPECT_TRUE(a1.levelList[1].isAvailable);
  EXPECT_FALSE(a1.levelList[2].isAvailable);
  EXPECT_TRUE(AreaStatic::allArea[1].isAvailable);
  EXPECT_EQ(AreaStatic::allArea[2].id, 3);  // a new area goes at the end
}

TEST_F(AreaTest, AnAreaGoneFromTheTableStays) {
  Start(kTwoAreas);
  Restart();
  Start(R"([{"id": 2, "name": "沙漠", "level_count": 5, "img": "Area2", "available": true}])");
  ASSERT_EQ(AreaStatic::allArea.size(), 2u);
  EXPECT_EQ(AreaStatic::allArea[0].id, 1);
}

TEST_F(AreaTest, AnEmptyTableWithNothingSavedEnds) {
  Start("[]");
  EXPECT_TRUE(AreaStatic::allArea.empty());
  AreaStatic::SaveAreaInfo();  // also ends
  EXPECT_TRUE(AreaStatic::allArea.empty());
}

TEST_F(AreaTest, LoadLevelChoosesFromTheCurrentAreaOrKeepsTheCurrentLevel) {
  int loads = 0;
  World::Get().RegisterSceneBuilder("Level", [&] { ++loads; });
  Start(kTwoAreas);
  AreaStatic::currentArea = &AreaStatic::allArea[1];
  AreaStatic::LoadLevel(2);
  EXPECT_EQ(AreaStatic::currentLevel, &AreaStatic::allArea[1].levelList[1]);
  Frames(1);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(World::Get().activeSceneName(), "Level");
  AreaStatic::LoadLevel(-1);
  Frames(1);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(AreaStatic::currentLevel->level, 2);
  for (int bad : {0, 6, -2}) {
    AreaStatic::LoadLevel(bad);
    Frames(1);
    EXPECT_EQ(loads, 2) << bad;
    EXPECT_EQ(AreaStatic::currentLevel->level, 2) << bad;
  }
  EXPECT_TRUE(Logged(LogLevel::Info, "has no level 6"));
}

TEST_F(AreaTest, ASecondGameManagerReadsNeitherTheStoreNorTheTables) {
  UseTables({{"bird_birdarea", kTwoAreas}});
  GameObject::Create("gm")->AddComponent<Game::GameManager>();
  Frames(1);
  EXPECT_TRUE(AreaStatic::isLoaded());
  int reads = tableReads();
  std::filesystem::remove(SaveFile());
  World::Get().RegisterSceneBuilder("Title", [] { GameObject::Create("gm2")->AddComponent<Game::GameManager>(); });
  World::Get().LoadScene("Title");
  Frames(2);
  ASSERT_TRUE(Game::GameManager::Instance);
  EXPECT_EQ(Game::GameManager::Instance->gameObject()->name, "gm2");
  EXPECT_EQ(tableReads(), reads);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));  // nothing was saved again
  EXPECT_EQ(Time::targetFrameRate(), 60);
}

struct CorruptCase {
  const char* name;
  const char* file;
  bool repairedNotDropped;  // the saved areas are kept (fixed), rather than the table alone
};
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class CorruptSave : public AreaTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptSave, IsSetAsideAndTheGameGoesOn) {
  const CorruptCase& c = GetParam();
  WriteSaveFile(c.file);
  Start(kTwoAreas);
  EXPECT_EQ(FilesAside(), 1) << "the player's data is kept beside the new file";
  ASSERT_EQ(AreaStatic::allArea.size(), 2u);
  for (auto& a : AreaStatic::allArea) {
    EXPECT_EQ(static_cast<int>(a.levelList.size()), a.levelCount);
    for (size_t i = 0; i < a.levelList.size(); ++i) EXPECT_EQ(a.levelList[i].level, static_cast<int>(i) + 1);
  }
  if (c.repairedNotDropped) EXPECT_TRUE(AreaStatic::allArea[0].levelList[0].isSuccess);
  EXPECT_NE(ReadSaveFile().find("allArea"), std::string::npos);  // a good file again
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptSave,
    ::testing::Values(
        CorruptCase{"truncated", R"({"allArea": [{"id": 1, "name": "草)", false},
        CorruptCase{"garbage", "\x01\x02 not json at all", false},
        CorruptCase{"not a list", R"({"allArea": {"id": 1}})", false},
        CorruptCase{"wrong types",
                    R"({"allArea": [{"id": 1, "name": 5, "levelCount": "3", "img": "Area1", "isAvailable": true,
                       "levelList": [{"level": 1, "isSuccess": true, "isAvailable": "yes", "maxScore": 10, "isKillBorrak": false},
                                     {"level": 2}, {"level": 3}]}]})",
                    true},
        CorruptCase{"short level list",
                    R"({"allArea": [{"id": 1, "name": "草原", "levelCount": 3, "img": "Area1", "isAvailable": true,
                       "levelList": [{"level": 1, "isSuccess": true, "isAvailable": true, "maxScore": 10, "isKillBorrak": false}]}]})",
                    true},
        CorruptCase{"misnumbered levels",
                    R"({"allArea": [{"id": 1, "name": "草原", "levelCount": 2, "img": "Area1", "isAvailable": true,
                       "levelList": [{"level": 7, "isSuccess": true, "isAvailable": true, "maxScore": 10, "isKillBorrak": false},
                                     {"level": 7, "isSuccess": false, "isAvailable": false, "maxScore": 0, "isKillBorrak": false}]}]})",
                    true}),
    [](const ::testing::TestParamInfo<CorruptCase>& i) {
      std::string n = i.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(AreaTest, AReadCutShortByTheTablesStillReadsTheSaveNextTime) {
  // Nothing saved, and tables that can't be loaded: the merge that the read falls back on throws.
  UseTables({{"bird_birdarea", "not a table"}});
  EXPECT_ANY_THROW(AreaStatic::ReadAreaInfo());
  EXPECT_TRUE(AreaStatic::allArea.empty());
  // A save appears (another run wrote it): the next read takes it.
  WriteSaveFile(R"({"allArea": [{"id": 4, "name": "雪地", "levelCount": 1, "img": "Area4", "isAvailable": true,
                    "levelList": [{"level": 1, "isSuccess": true, "isAvailable": true, "maxScore": 5, "isKillBorrak": false}]}]})");
  AreaStatic::ReadAreaInfo();
  ASSERT_EQ(AreaStatic::allArea.size(), 1u);
  EXPECT_EQ(AreaStatic::allArea[0].id, 4);
  EXPECT_TRUE(AreaStatic::allArea[0].levelList[0].isSuccess);
}

TEST_F(AreaTest, LevelsAddedToAnAreaReachNewSavesOnly) {
  Start(kTwoAreas);
  AreaStatic::allArea[0].levelList[2].isSuccess = true;  // the last level of area 1 won
  AreaStatic::SaveAreaInfo();
  const char* grown = R"([
    {"id": 1, "name": "草原", "level_count": 5, "img": "Area1", "available": true},
    {"id": 2, "name": "沙漠", "level_count": 5, "img": "Area2", "available": false}])";

  // The save made before keeps its three levels, and keeps them across further starts.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Restart();
    Start(grown);
    auto& a1 = AreaStatic::allArea[0];
    EXPECT_EQ(a1.levelCount, 3);
    ASSERT_EQ(a1.levelList.size(), 3u);
    EXPECT_TRUE(a1.levelList[2].isSuccess);
  }
  EXPECT_EQ(FilesAside(), 0) << "a save of fewer levels than the table is not damaged";

  // A new save gets every level of the grown table.
  Restart();
  std::filesystem::remove(SaveFile());
  Start(grown);
  ASSERT_EQ(AreaStatic::allArea[0].levelList.size(), 5u);
  EXPECT_EQ(AreaStatic::allArea[0].levelCount, 5);
  EXPECT_EQ(AreaStatic::allArea[0].levelList[4].level, 5);
}

namespace {
// A save of area 1 ("levelCount" and "levelList" as given, JSON texts; a null list leaves the
// field out) whose first level is won.
std::string SaveOfArea1(const std::string& levelCount, const char* levelList) {
  std::string area =
      R"({"id": 1, "name": "草原", "levelCount": )" + levelCount + R"(, "img": "Area1", "isAvailable": true)";
  if (levelList) area += std::string(", \"levelList\": ") + levelList;
  return R"({"allArea": [)" + area + "}]}";
}
std::string Levels(int n, int won) {
  std::string out = "[";
  for (int i = 1; i <= n; ++i) {
    if (i > 1) out += ",";
    out += R"({"level": )" + std::to_string(i) + R"(, "isSuccess": )" + (i <= won ? "true" : "false") +
           R"(, "isAvailable": )" + (i <= won + 1 ? "true" : "false") + R"(, "maxScore": 10, "isKillBorrak": false})";
  }
  return out + "]";
}
}  // namespace

// A save from when the table listed three areas (5, 6 and 3 levels, the third locked), read with
// the shipped table and with that table grown: nothing is lost or repaired, each area keeps the
// level count it recorded, and only a new save leaves the area the table no longer lists out.
TEST_F(AreaTest, AnOldSaveOfThreeAreasKeepsItsProgressAndCounts) {
  std::ifstream in(BORRAK_SOURCE_DIR "/data/Sarvi/output/bird_birdarea.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string shipped = text.str();
  nlohmann::json grownTable = nlohmann::json::parse(shipped);
  for (auto& area : grownTable) area["level_count"] = 21;
  const std::string grown = grownTable.dump();

  auto area = [](int id, const char* name, int levels, int won, bool available) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "levelCount": )" +
           std::to_string(levels) + R"(, "img": "Area)" + std::to_string(id) + R"(", "isAvailable": )" +
           (available ? "true" : "false") + R"(, "levelList": )" + Levels(levels, won) + "}";
  };
  const std::string old = R"({"allArea": [)" + area(1, "青草坡", 5, 5, true) + "," + area(2, "石头镇", 6, 2, true) +
                          "," + area(3, "玻璃湾", 3, 0, false) + "]}";
  for (const std::string* table : {&shipped, &grown}) {
    SCOPED_TRACE(table == &shipped ? "the shipped table" : "the grown table");
    Restart();
    WriteSaveFile(old);
    Start(table->c_str());
    ASSERT_EQ(AreaStatic::allArea.size(), 3u);
    const int counts[] = {5, 6, 3}, won[] = {5, 2, 0};
    for (int i = 0; i < 3; ++i) {
      const auto& a = AreaStatic::allArea[i];
      EXPECT_EQ(a.id, i + 1);
      EXPECT_EQ(a.levelCount, counts[i]) << a.id;
      ASSERT_EQ(a.levelList.size(), static_cast<size_t>(counts[i])) << a.id;
      for (int k = 0; k < counts[i]; ++k) {
        EXPECT_EQ(a.levelList[k].isSuccess, k < won[i]) << a.id << ":" << k + 1;
        EXPECT_EQ(a.levelList[k].isAvailable, k <= won[i]) << a.id << ":" << k + 1;
      }
    }
    EXPECT_TRUE(AreaStatic::allArea[0].isAvailable);
    EXPECT_TRUE(AreaStatic::allArea[1].isAvailable);
    EXPECT_EQ(FilesAside(), 0) << "an old save is not damaged";
    EXPECT_NE(ReadSaveFile().find("玻璃湾"), std::string::npos) << "the saved area's progress stays in the file";
  }

  // A new save has the table's areas only.
  Restart();
  std::filesystem::remove(SaveFile());
  Start(shipped.c_str());
  std::vector<int> ids;
  for (const auto& a : AreaStatic::allArea) ids.push_back(a.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2}));
}

// A count beyond what an area can have is damage (repaired to the table's count, the file set
// aside); a short, empty or missing list is padded with levels that leave the area playable.
TEST_F(AreaTest, DamagedCountsAndShortListsAreRepairedAndStayPlayable) {
  const std::string three = Levels(3, 1), many = Levels(1500, 1);
  struct Case {
    const char* what;
    std::string save;
    int count;               // the area's count after the start
    bool asideAndLogged;     // the original set aside and the repair logged
    const char* logged;      // a fragment of that log line
    std::vector<bool> open;  // the first levels' isAvailable after the start
  };
  const Case cases[] = {
      {"a count of 50,000,000", SaveOfArea1("50000000", three.c_str()), 3, true, "50000000", {true, true, false}},
      {"a count of 2,147,483,647",
       SaveOfArea1("2147483647", three.c_str()),
       3,
       true,
       "2147483647",
       {true, true, false}},
      {"a count of 50,000,000 and no list",
       SaveOfArea1("50000000", nullptr),
       3,
       true,
       "50000000",
       {true, false, false}},
      {"1,500 saved levels", SaveOfArea1("3", many.c_str()), 3, true, "1500 saved levels", {true, true, false}},
      {"the ceiling's count stands",
       SaveOfArea1("1000", three.c_str()),
       1000,
       true,
       "padded",
       {true, true, false, false}},
      {"the list missing", SaveOfArea1("3", nullptr), 3, true, "padded", {true, false, false}},
      {"the list empty", SaveOfArea1("3", "[]"), 3, true, "padded", {true, false, false}},
      {"a short list: the level after the last won opens",
       SaveOfArea1("4",
                   R"([{"level": 1, "isSuccess": true, "isAvailable": false, "maxScore": 10, "isKillBorrak": false},
                            {"level": 2, "isSuccess": true, "isAvailable": true, "maxScore": 10, "isKillBorrak": false}])"),
       4,
       true,
       "padded",
       {true, true, true, false}},
      {"a count below the table's stands", SaveOfArea1("2", Levels(2, 1).c_str()), 2, false, nullptr, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    for (auto& e : std::filesystem::directory_iterator(saveDir)) std::filesystem::remove_all(e.path());
    log.Clear();
    WriteSaveFile(c.save);
    Start(kTwoAreas);
    ASSERT_EQ(AreaStatic::allArea.size(), 2u);
    const auto& a1 = AreaStatic::allArea[0];
    EXPECT_EQ(a1.levelCount, c.count);
    ASSERT_EQ(static_cast<int>(a1.levelList.size()), c.count);
    for (size_t i = 0; i < c.open.size(); ++i) EXPECT_EQ(a1.levelList[i].isAvailable, c.open[i]) << "level " << i + 1;
    if (c.save.find("\"isSuccess\": true") != std::string::npos) EXPECT_TRUE(a1.levelList[0].isSuccess);
    EXPECT_EQ(FilesAside(), c.asideAndLogged ? 1 : 0);
    if (c.logged) EXPECT_TRUE(log.Contains(c.logged)) << "the repair is logged";
    // What was written back reads again as it is, with nothing more to repair.
    Restart();
    log.Clear();
    Start(kTwoAreas);
    EXPECT_EQ(AreaStatic::allArea[0].levelCount, c.count);
    EXPECT_EQ(FilesAside(), c.asideAndLogged ? 1 : 0) << "the repaired save needs no second repair";
  }
}

// A table record above the ceiling or below 0 fails the load like any malformed record, and
// names the file, the record and the field; the save on disk stays as it was (no fresh save
// with no levels is written over it).
TEST_F(AreaTest, ATableLevelCountOutOfRangeFailsTheLoadAndLeavesTheSave) {
  const std::string saved = SaveOfArea1("3", Levels(3, 1).c_str());
  for (const std::string count : {"5000000", "1001", "-1"}) {
    SCOPED_TRACE("level_count " + count);
    Restart();
    WriteSaveFile(saved);
    UseTables({{"bird_birdarea", R"([
    {"id": 1, "name": "草原", "level_count": 3, "img": "Area1", "available": true},
    {"id": 2, "name": "沙漠", "level_count": )" +
                                     count + R"(, "img": "Area2", "available": false}])"}});
    try {
      AreaStatic::InItData();
      ADD_FAILURE() << "the tables loaded";
    } catch (const SarviInitError& e) {
      std::string what;
      try {
        std::rethrow_exception(e.cause());
      } catch (const cfg::ConfigError& cause) {
        what = cause.what();
      }
      for (const std::string& part :
           {std::string("bird_birdarea.json"), std::string("record 1"), std::string("level_count"), count})
        EXPECT_NE(what.find(part), std::string::npos) << part << " in: " << what;
    }
    EXPECT_EQ(ReadSaveFile(), saved);
  }
}

// Copies of the game on one save, each winning its own levels and saving after every win, then
// closing as the game does: every win of every copy is in the file at the end. A save that
// found the lock busy is kept in memory and goes out with a later one or at the close; with
// many copies at once that is most of them.
TEST_F(AreaTest, CopiesOfTheGameOnOneSaveLoseNoWin) {
  const char* table = R"([{"id": 1, "name": "草原", "level_count": 60, "img": "Area1", "available": true}])";
  for (int copies : {2, 3, 44}) {
    SCOPED_TRACE(std::to_string(copies) + " copies");
    Restart();
    std::filesystem::remove(SaveFile());
    Start(table);
    std::vector<pid_t> children;
    for (int c = 0; c < copies; ++c) {
      pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        for (int k = c; k < 60; k += copies) {
          auto& l = AreaStatic::allArea[0].levelList[static_cast<size_t>(k)];
          l.isSuccess = true;
          l.maxScore = static_cast<float>(100 + k);
          if (k + 1 < 60) AreaStatic::allArea[0].levelList[static_cast<size_t>(k) + 1].isAvailable = true;
          AreaStatic::SaveAreaInfo();
        }
        _exit(engine::SaveStore::FinishPendingWrites() ? 0 : 1);
      }
      children.push_back(pid);
    }
    for (pid_t pid : children) {
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    Restart();
    Start(table);
    const auto& levels = AreaStatic::allArea[0].levelList;
    ASSERT_EQ(levels.size(), 60u);
    int won = 0;
    for (size_t k = 0; k < levels.size(); ++k) {
      if (levels[k].isSuccess) ++won;
      EXPECT_FLOAT_EQ(levels[k].maxScore, levels[k].isSuccess ? 100.0f + static_cast<float>(k) : 0.0f) << k;
      EXPECT_TRUE(levels[k].isAvailable) << k;
    }
    EXPECT_EQ(won, 60);
    EXPECT_EQ(FilesAside(), 0);
    for (const auto& e : std::filesystem::directory_iterator(saveDir))
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "left behind: " << e.path();
  }
}
