// The shipped configuration tables: they load through the real loader without a single error
// line, and what they point at exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Sarvi/SarviLib/SarviUtils.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "support/log_capture.h"

namespace {

using cfg::common::BorrakBehaviorType;
using cfg::common::BorrakGradeType;
using cfg::common::BorrakNextType;
using cfg::common::BorrakSayType;

class ShippedTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    saved_ = engine::Application::options();
    engine::AppOptions o = saved_;
    o.dataDir = BORRAK_SOURCE_DIR "/data";
    engine::Application::SetOptions(o);
    engine::Application::SetPlatformForTests(engine::PlatformKind::Desktop);
    engine::RunState::ResetRun();
    testsupport::LogCapture log;
    try {
      tables_ = &SarviUtils::Tables();
    } catch (const std::exception& e) {
      error_ = e.what();
    }
    for (auto& [level, line] : log.lines()) lines_.push_back(line);
  }
  static void TearDownTestSuite() {
    engine::RunState::ResetRun();
    engine::Application::SetOptions(saved_);
  }
  void SetUp() override { ASSERT_NE(tables_, nullptr) << error_; }

  // Groups of each line type: a line with group 0 forms a group of its own under its id.
  static std::map<int, std::set<int>> Groups() {
    std::map<int, std::set<int>> groups;
    auto add = [&](BorrakSayType type, const auto& table) {
      for (const auto& r : table.DataList()) groups[static_cast<int>(type)].insert(r.GroupId != 0 ? r.GroupId : r.Id);
    };
    add(BorrakSayType::Normal, tables_->BorrakSayNormal());
    add(BorrakSayType::Effect, tables_->BorrakSayEffect());
    add(BorrakSayType::Select, tables_->BorrakSaySelect());
    add(BorrakSayType::Option, tables_->BorrakSayOption());
    add(BorrakSayType::Fixed, tables_->BorrakSayFixed());
    return groups;
  }

  // A follow-up must name something that exists: an action, or a group of the named line type.
  static void CheckFollowUp(const std::string& where, BorrakBehaviorType kind, int id, BorrakSayType sayType,
                            BorrakNextType trigger) {
    static const auto groups = Groups();
    EXPECT_GE(static_cast<int>(trigger), 0) << where;
    EXPECT_LE(static_cast<int>(trigger), 2) << where;
    switch (kind) {
      case BorrakBehaviorType::None:
        EXPECT_EQ(id, 0) << where << ": no follow-up but an id";
        break;
      case BorrakBehaviorType::Talk: {
        auto it = groups.find(static_cast<int>(sayType));
        EXPECT_TRUE(it != groups.end() && it->second.count(id))
            << where << ": no line group " << id << " of type " << cfg::common::ToString(sayType);
        break;
      }
      case BorrakBehaviorType::Handle:
        EXPECT_NE(tables_->BorrakHandle().GetOrDefault(id), nullptr) << where << ": no action " << id;
        break;
      default:
        ADD_FAILURE() << where << ": follow-up kind " << static_cast<int>(kind);
    }
  }

  static void CheckGrade(const std::string& where, BorrakGradeType grade) {
    // All is a search filter, not a grade a row can have.
    EXPECT_TRUE(grade == BorrakGradeType::Neutral || grade == BorrakGradeType::Good || grade == BorrakGradeType::Bad)
        << where << ": grade " << static_cast<int>(grade);
  }

  static void CheckSkin(const std::string& where, const std::string& skin) {
    static const std::set<std::string> skins = {"",      "Blue",   "OneEye",   "Up",       "Joke",
                                                "Charm", "Normal", "Normal_2", "Normal_1", "BigEye"};
    EXPECT_TRUE(skins.count(skin)) << where << ": unknown skin " << skin;
  }

  template <typename T>
  static void CheckLines(const char* type, const T& table) {
    for (const auto& r : table.DataList()) {
      std::string where = std::string(type) + " line " + std::to_string(r.Id);
      EXPECT_FALSE(r.Content.empty()) << where;
      EXPECT_FALSE(r.SoundName.empty()) << where;
      CheckGrade(where, r.GradeType);
      CheckSkin(where, r.SkinName);
      CheckFollowUp(where, r.NextBehaviorType, r.NextId, r.NextSayType, r.NextTrigger);
    }
  }

  static inline const cfg::Tables* tables_ = nullptr;
  static inline std::string error_;
  static inline std::vector<std::string> lines_;
  static inline engine::AppOptions saved_;
};

TEST_F(ShippedTables, LoadWithoutALogLine) {
  EXPECT_TRUE(lines_.empty()) << lines_.front();
  EXPECT_GE(tables_->BorrakSayNormal().DataList().size(), 20u);
  EXPECT_GE(tables_->BorrakSaySelect().DataList().size(), 6u);
  EXPECT_FALSE(tables_->BorrakSayEffect().DataList().empty());
  EXPECT_FALSE(tables_->BorrakSayOption().DataList().empty());
  EXPECT_FALSE(tables_->GameDifficulty().DataList().empty());
}

TEST_F(ShippedTables, LinesAndTheirFollowUpsFitTogether) {
  CheckLines("normal", tables_->BorrakSayNormal());
  CheckLines("effect", tables_->BorrakSayEffect());
  CheckLines("option", tables_->BorrakSayOption());
  CheckLines("fixed", tables_->BorrakSayFixed());
  for (const auto& q : tables_->BorrakSaySelect().DataList()) {
    std::string where = "question " + std::to_string(q.Id);
    EXPECT_FALSE(q.Content.empty()) << where;
    EXPECT_FALSE(q.OptionATitle.empty()) << where;
    EXPECT_FALSE(q.OptionBTitle.empty()) << where;
    EXPECT_GE(q.LimitTime, 0.0f) << where;
    CheckGrade(where, q.GradeType);
    CheckSkin(where, q.SkinName);
    CheckFollowUp(where + " yes", q.OptionANextBehaviorType, q.OptionANextId, q.OptionANextSayType,
                  q.OptionANextTrigger);
    CheckFollowUp(where + " no", q.OptionBNextBehaviorType, q.OptionBNextId, q.OptionBNextSayType,
                  q.OptionBNextTrigger);
    CheckFollowUp(where, q.NextBehaviorType, q.NextId, q.NextSayType, q.NextTrigger);
  }
  // The two questions with classes of their own.
  EXPECT_NE(tables_->BorrakSaySelect().GetOrDefault(100), nullptr);
  EXPECT_NE(tables_->BorrakSaySelect().GetOrDefault(200), nullptr);
}

TEST_F(ShippedTables, ActionsAndTheEffect) {
  std::vector<int> ids;
  std::set<BorrakGradeType> grades;
  for (const auto& a : tables_->BorrakHandle().DataList()) {
    ids.push_back(a.Id);
    grades.insert(a.GradeType);
    CheckGrade("action " + std::to_string(a.Id), a.GradeType);
    CheckSkin("action " + std::to_string(a.Id), a.SkinName);
    EXPECT_FALSE(a.Title.empty());
  }
  EXPECT_EQ(ids, (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200}));
  // A search by grade gives up with an error when no action has that grade.
  EXPECT_EQ(grades.size(), 3u);
  const auto* effect = tables_->BorrakBuff().GetOrDefault(100);
  ASSERT_NE(effect, nullptr);
  EXPECT_GT(effect->Duration, 0.0f);
}

TEST_F(ShippedTables, FixedGroupsTheLevelScriptsUse) {
  const auto& fixed = tables_->BorrakSayFixed();
  std::map<int, std::vector<const cfg::BorrakSayFixedEntity*>> byGroup;
  for (const auto& r : fixed.DataList()) byGroup[r.GroupId != 0 ? r.GroupId : r.Id].push_back(&r);
  // Groups 100 (the last bird hit something) and 200 (it didn't) serve every level, again and
  // again: a line that is not repeatable would use its group up.
  for (int group : {100, 200}) {
    ASSERT_TRUE(byGroup.count(group)) << group;
    for (auto* r : byGroup[group]) EXPECT_TRUE(r->Repeatable) << "fixed line " << r->Id;
  }
  for (int group : {300, 400, 401}) EXPECT_TRUE(byGroup.count(group)) << group;
  // Every area's first level opens with a fixed line; "$" (the kill count) only on level 21.
  for (const auto& area : tables_->BirdArea().DataList()) {
    if (area.Available) {
      EXPECT_TRUE(byGroup.count(area.Id * 10000 + 100)) << "area " << area.Id;
    }
  }
  for (const auto& r : fixed.DataList()) {
    bool level21 = r.GroupId % 10000 / 100 == 21;
    EXPECT_EQ(r.Content.find('$') != std::string::npos, level21 && r.GroupId / 10000 == 1) << "fixed line " << r.Id;
  }
}

// A fixed line that names the level's place ("the first level", "the last level") belongs to the
// group of the level it names: levels added to an area must not leave a "last level" behind.
TEST_F(ShippedTables, FixedLinesNamingALevelsPlaceSitOnThatLevel) {
  std::map<int, int> levelCount;
  for (const auto& area : tables_->BirdArea().DataList()) levelCount[area.Id] = area.LevelCount;
  struct Place {
    const char* words;
    int level;  // 0: the area's last level
  };
  const Place places[] = {{"第一关", 1}, {"第二关", 2}, {"第三关", 3}, {"最后一关", 0}};
  for (const auto& r : tables_->BorrakSayFixed().DataList()) {
    const int area = r.GroupId / 10000, level = r.GroupId % 10000 / 100;
    if (area == 0 || !levelCount.count(area)) continue;  // the groups every level shares
    for (const Place& p : places) {
      if (r.Content.find(p.words) == std::string::npos) continue;
      EXPECT_EQ(level, p.level ? p.level : levelCount[area])
          << "fixed line " << r.Id << " (group " << r.GroupId << ") says " << p.words;
    }
  }
}

TEST_F(ShippedTables, AreasAndWinLines) {
  const auto& areas = tables_->BirdArea();
  EXPECT_EQ(areas.DataMap().Keys(), (std::vector<std::int32_t>{1, 2}));
  for (const auto& a : areas.DataList()) {
    // An area listed without its levels would stay locked for ever.
    EXPECT_TRUE(a.Available) << a.Id;
    // Each level of the area has its layout, and no layout lies beyond the area's count unreached.
    const std::string layouts = BORRAK_SOURCE_DIR "/assets/Prefabs/Area/Area" + std::to_string(a.Id) + "/Level";
    for (int level = 1; level <= a.LevelCount + 1; ++level)
      EXPECT_EQ(std::filesystem::exists(layouts + std::to_string(level) + ".json"), level <= a.LevelCount)
          << "area " << a.Id << " level " << level << " of " << a.LevelCount;
    // The area screen looks the picture up by its bare item name in the package "Game".
    EXPECT_EQ(a.Img, "Area" + std::to_string(a.Id));
    EXPECT_FALSE(a.Name.empty());
  }
  const auto& win = tables_->BorrakLevelWinSay().DataMap();
  EXPECT_TRUE(win.ContainsKey(101));
  EXPECT_TRUE(win.ContainsKey(102));
  EXPECT_TRUE(win.ContainsKey(201));
  EXPECT_FALSE(win.ContainsKey(103));  // falls back to the screen's own line
  for (auto entry : win) {
    const auto* area = areas.GetOrDefault(entry.key / 100);
    ASSERT_NE(area, nullptr) << entry.key;
    EXPECT_GE(entry.key % 100, 1);
    EXPECT_LE(entry.key % 100, area->LevelCount) << entry.key;
    EXPECT_FALSE(entry.value.Content.empty());
  }
}

}  // namespace
