#include "Scripts/Level/Static/AreaStatic.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Sarvi/SarviLib/SarviUtils.h"
#include "Sarvi/script/BirdAreaEntity.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/save/SaveStore.h"

namespace Level::Static {

using Util::Debug;

std::deque<AreaStatic::AreaEntity> AreaStatic::allArea;
AreaStatic::AreaEntity AreaStatic::placeholderArea_;
AreaStatic::LevelEntity AreaStatic::placeholderLevel_;
AreaStatic::AreaEntity* AreaStatic::currentArea = &AreaStatic::placeholderArea_;
AreaStatic::LevelEntity* AreaStatic::currentLevel = &AreaStatic::placeholderLevel_;

namespace {
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] { AreaStatic::ResetForTests(); });
  return true;
}();

using json = nlohmann::ordered_json;
using engine::FieldProblem;

constexpr int32_t kMaxLevels = cfg::BirdAreaEntity::kMaxLevelCount;

// The level count the area table gives area `id`; `otherwise` when the table has no such area.
int32_t TableLevelCount(int32_t id, int32_t otherwise) {
  const auto& map = SarviUtils::Tables().BirdArea().DataMap();
  for (const auto& entry : map)
    if (entry.key == id) return entry.value.LevelCount;
  return otherwise;
}

// The log line for one field of a saved record that was missing or of the wrong type. `at` names
// the area record ("<file>: \"allArea\"[i]").
std::string Describe(const std::string& at, const FieldProblem& p) {
  const std::string where = p.record.empty() ? at : at + "." + p.record;
  if (p.record.empty() && p.field == "levelList")
    return where + ": the saved field 'levelList' is missing or not a list; it starts empty";
  if (p.field.empty()) return where + ": not a level record; it takes the defaults";
  if (p.kind == FieldProblem::Missing)
    return where + ": the saved field '" + p.field + "' is missing; it takes its default";
  return where + ": the saved field '" + p.field + "' has the wrong type (" + p.found + "); it takes its default";
}
}  // namespace

void AreaStatic::ResetForTests() {
  allArea.clear();
  placeholderArea_ = AreaEntity{};
  placeholderLevel_ = LevelEntity{};
  currentArea = &placeholderArea_;
  currentLevel = &placeholderLevel_;
  isLoad_ = false;
  readDepth_ = 0;
}

bool AreaStatic::ReadSaved(std::deque<AreaEntity>& out) {
  std::string file;
  const json* doc = engine::SaveStore::DocumentWithKey(kSaveKey, file);
  if (!doc) return false;  // nothing saved
  const json& list = (*doc)[kSaveKey];
  std::string where = file + ": \"" + kSaveKey + "\"";
  if (!list.is_array()) {
    engine::SaveStore::ReportUnreadable(kSaveKey, where + " is not a list of areas");
    return false;
  }
  engine::FieldContext ctx;
  ctx.file = file;
  bool repaired = false;
  std::deque<AreaEntity> areas;
  for (size_t i = 0; i < list.size(); ++i) {
    const json& rec = list[i];
    std::string at = where + "[" + std::to_string(i) + "]";
    if (!rec.is_object()) {
      Debug::LogError(at + ": not an area record; it is left out");
      repaired = true;
      continue;
    }
    // Field by field: what is missing or of the wrong type takes its default and is logged.
    // Fields this game doesn't know (a newer version's) are left alone.
    AreaEntity a;
    bool ok = true, countOk = true;
    for (const FieldProblem& p : engine::ReadFieldsLeniently(rec, a, ctx)) {
      if (p.kind == FieldProblem::Unknown) continue;
      if (p.record.empty() && p.field == "levelCount") countOk = false;
      Debug::LogError(Describe(at, p));
      ok = false;
    }
    for (size_t k = 0; k < a.levelList.size(); ++k) {
      LevelEntity& l = a.levelList[k];
      if (l.level != static_cast<int32_t>(k) + 1) {
        Debug::LogError(at + ".levelList[" + std::to_string(k) + "]: saved as level " + std::to_string(l.level) +
                        "; renumbered " + std::to_string(k + 1));
        l.level = static_cast<int32_t>(k) + 1;
        ok = false;
      }
    }
    if (!countOk || a.levelCount < 0) {
      if (countOk) Debug::LogError(at + ": a negative level count; taken as the saved levels' count");
      a.levelCount = static_cast<int32_t>(std::min<size_t>(a.levelList.size(), kMaxLevels));
      ok = false;
    }
    if (a.levelCount > kMaxLevels) {
      const int32_t count =
          TableLevelCount(a.id, static_cast<int32_t>(std::min<size_t>(a.levelList.size(), kMaxLevels)));
      Debug::LogError(at + ": a level count of " + std::to_string(a.levelCount) + " is more than an area can have (" +
                      std::to_string(kMaxLevels) + "); taken as " + std::to_string(count));
      a.levelCount = count;
      ok = false;
    }
    if (a.levelList.size() > static_cast<size_t>(kMaxLevels)) {
      Debug::LogError(at + ": " + std::to_string(a.levelList.size()) +
                      " saved levels are more than an area can have (" + std::to_string(kMaxLevels) + "); the first " +
                      std::to_string(a.levelCount) + " are kept");
      a.levelList.resize(static_cast<size_t>(a.levelCount));
      ok = false;
    }
    if (static_cast<int32_t>(a.levelList.size()) < a.levelCount) {
      Debug::LogError(at + ": " + std::to_string(a.levelList.size()) + " saved levels for a level count of " +
                      std::to_string(a.levelCount) + "; padded with locked levels");
      while (static_cast<int32_t>(a.levelList.size()) < a.levelCount) {
        LevelEntity l;
        l.level = static_cast<int32_t>(a.levelList.size()) + 1;
        a.levelList.push_back(l);
      }
      // The added levels must not lock the player out: level 1 is always open, and so is the
      // level after the last one won (what winning it had opened).
      a.levelList[0].isAvailable = true;
      for (size_t k = a.levelList.size(); k-- > 0;)
        if (a.levelList[k].isSuccess) {
          if (k + 1 < a.levelList.size()) a.levelList[k + 1].isAvailable = true;
          break;
        }
      ok = false;
    }
    repaired |= !ok;
    areas.push_back(std::move(a));
  }
  // Keep the player's file as it was before anything repaired is saved over it.
  if (repaired) engine::SaveStore::SetAsideUnreadable(kSaveKey);
  out = std::move(areas);
  return true;
}

void AreaStatic::InItData() {
  if (isLoad_) return;
  isLoad_ = true;
  ReadAreaInfo();
  UpdateAreaInfo();
}

void AreaStatic::ReadAreaInfo() {
  if (!allArea.empty()) return;
  // The read, merge and save chain calls back into this; one pass is enough (an empty table
  // with nothing saved would otherwise go round for ever).
  if (readDepth_ > 0) return;
  // The merge may throw (the tables failed to load): the depth must come back all the same, or
  // no later read would ever look at the save again.
  struct DepthGuard {
    DepthGuard() { ++readDepth_; }
    ~DepthGuard() { --readDepth_; }
  } guard;
  ReadSaved(allArea);
  if (allArea.empty()) UpdateAreaInfo();
}

void AreaStatic::UpdateAreaInfo() {
  const auto& table = SarviUtils::Tables().BirdArea();
  for (const auto& entry : table.DataMap()) {
    const cfg::BirdAreaEntity& record = entry.value;
    AreaEntity* found = nullptr;
    for (auto& a : allArea)
      if (a.id == entry.key) {
        found = &a;
        break;
      }
    if (found) {
      found->name = record.Name;
      found->img = record.Img;
      found->isAvailable = record.Available;
    } else {
      allArea.push_back(AreaEntity::CreateAreaEntity(record));
    }
  }
  SaveAreaInfo();
}

void AreaStatic::SaveAreaInfo() {
  if (allArea.empty()) ReadAreaInfo();
  std::vector<AreaEntity> list(allArea.begin(), allArea.end());
  engine::SaveStore::Save<std::vector<AreaEntity>>(kSaveKey, list, MergeSaved);
}

void AreaStatic::MergeSaved(std::vector<AreaEntity>& mine, const std::vector<AreaEntity>& onDisk) {
  for (const AreaEntity& theirs : onDisk) {
    AreaEntity* ours = nullptr;
    for (auto& a : mine)
      if (a.id == theirs.id) {
        ours = &a;
        break;
      }
    if (!ours) {
      mine.push_back(theirs);  // an area only the other copy knows
      continue;
    }
    // Progress only grows: a win, a best score or an opened level of either copy stands.
    const size_t n = std::min(ours->levelList.size(), theirs.levelList.size());
    for (size_t i = 0; i < n; ++i) {
      LevelEntity& l = ours->levelList[i];
      const LevelEntity& t = theirs.levelList[i];
      l.isSuccess = l.isSuccess || t.isSuccess;
      l.isAvailable = l.isAvailable || t.isAvailable;
      l.isKillBorrak = l.isKillBorrak || t.isKillBorrak;
      l.maxScore = std::max(l.maxScore, t.maxScore);
    }
  }
}

void AreaStatic::LoadLevel(int level) {
  if (level != -1) {
    if (level < 1 || level > static_cast<int>(currentArea->levelList.size())) {
      Debug::LogError("AreaStatic.LoadLevel: area " + std::to_string(currentArea->id) + " has no level " +
                      std::to_string(level) + "; nothing loaded");
      return;
    }
    currentLevel = &currentArea->levelList[level - 1];
  }
  engine::World::Get().LoadScene("Level");
}

void AreaStatic::SetCurrentArea(int areaId) {
  for (auto& a : allArea)
    if (a.id == areaId) {
      currentArea = &a;
      return;
    }
}

void AreaStatic::SetCurrentArea(AreaEntity& area) { currentArea = &area; }

}  // namespace Level::Static
