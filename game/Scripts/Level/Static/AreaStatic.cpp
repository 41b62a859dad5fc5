#include "Scripts/Level/Static/AreaStatic.h"

#include <nlohmann/json.hpp>

#include "Sarvi/SarviLib/SarviUtils.h"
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

// One field of a saved record: taken when it is there with the right type; otherwise the
// default stays, and the fix is logged.
template <class T, class Check>
bool Field(const json& rec, const char* key, T& out, Check ok, const std::string& where) {
  auto it = rec.find(key);
  if (it == rec.end()) {
    Debug::LogError(where + ": the saved field '" + key + "' is missing; it takes its default");
    return false;
  }
  if (!ok(*it)) {
    Debug::LogError(where + ": the saved field '" + key + "' has the wrong type (" + it->dump() +
                    "); it takes its default");
    return false;
  }
  out = it->get<T>();
  return true;
}

bool IsInt32(const json& j) {
  if (j.is_number_unsigned()) return j.get<uint64_t>() <= 2147483647ull;
  if (j.is_number_integer()) {
    int64_t v = j.get<int64_t>();
    return v >= INT32_MIN && v <= INT32_MAX;
  }
  return false;
}
bool IsBool(const json& j) { return j.is_boolean(); }
bool IsString(const json& j) { return j.is_string(); }
bool IsFloat(const json& j) {
  return j.is_number() && std::isfinite(j.get<double>()) && std::fabs(j.get<double>()) <= 3.4e38;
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
    AreaEntity a;
    bool ok = Field(rec, "id", a.id, IsInt32, at);
    ok &= Field(rec, "name", a.name, IsString, at);
    bool countOk = Field(rec, "levelCount", a.levelCount, IsInt32, at);
    ok &= countOk;
    ok &= Field(rec, "img", a.img, IsString, at);
    ok &= Field(rec, "isAvailable", a.isAvailable, IsBool, at);
    auto lit = rec.find("levelList");
    if (lit == rec.end() || !lit->is_array()) {
      Debug::LogError(at + ": the saved field 'levelList' is missing or not a list; it starts empty");
      ok = false;
    } else {
      for (size_t k = 0; k < lit->size(); ++k) {
        const json& lr = (*lit)[k];
        std::string lat = at + ".levelList[" + std::to_string(k) + "]";
        LevelEntity l;
        if (!lr.is_object()) {
          Debug::LogError(lat + ": not a level record; it takes the defaults");
          ok = false;
        } else {
          ok &= Field(lr, "level", l.level, IsInt32, lat);
          ok &= Field(lr, "isSuccess", l.isSuccess, IsBool, lat);
          ok &= Field(lr, "isAvailable", l.isAvailable, IsBool, lat);
          ok &= Field(lr, "maxScore", l.maxScore, IsFloat, lat);
          ok &= Field(lr, "isKillBorrak", l.isKillBorrak, IsBool, lat);
        }
        if (l.level != static_cast<int32_t>(k) + 1) {
          Debug::LogError(lat + ": saved as level " + std::to_string(l.level) + "; renumbered " +
                          std::to_string(k + 1));
          l.level = static_cast<int32_t>(k) + 1;
          ok = false;
        }
        a.levelList.push_back(l);
      }
    }
    if (!countOk || a.levelCount < 0) {
      if (countOk) Debug::LogError(at + ": a negative level count; taken as the saved levels' count");
      a.levelCount = static_cast<int32_t>(a.levelList.size());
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
  ++readDepth_;
  ReadSaved(allArea);
  if (allArea.empty()) UpdateAreaInfo();
  --readDepth_;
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
  engine::SaveStore::Save(kSaveKey, list);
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
