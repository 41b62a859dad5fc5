/*
 * Checks a requested area and level against the loaded tables and the layout files, then makes
 * them the current selection. A refusal returns before the selection is written.
 */
#include "Scripts/Game/CommandLineStart.h"

#include <string>

#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Util/Debug.h"
#include "engine/assets/Resources.h"

namespace Game {

bool PrepareCommandLineLevel(int areaId, int level, std::string* why) {
  using Level::Static::AreaStatic;
  // The search below needs the area list, so it is loaded first.
  AreaStatic::InItData();
  AreaStatic::AreaEntity* area = nullptr;
  for (auto& a : AreaStatic::allArea)
    if (a.id == areaId) {
      // The address of the list's own entry, not of a copy, so the selection refers to the shared
      // progress data.
      area = &a;
      break;
    }
  auto refuse = [why](const std::string& what) {
    Util::Debug::LogError("--level: " + what);
    if (why) *why = what;
    return false;
  };
  if (!area) return refuse("there is no area " + std::to_string(areaId));
  // A level of -1 asks for the area alone: the layout check is skipped and currentLevel is left as
  // it was.
  if (level != -1 && (level < 1 || level > static_cast<int>(area->levelList.size())))
    return refuse("area " + std::to_string(areaId) + " has no level " + std::to_string(level));
  // A level the tables list but whose layout is missing can't be played: the same refusal.
  if (level != -1) {
    const std::string layout = Prop::Manager::LevelAssetManager::LayoutPath(areaId, level);
    if (engine::Resources::FindFile(layout, {".json"}).empty()) return refuse("找不到关卡布局：" + layout);
  }
  AreaStatic::currentArea = area;
  // Level 3 is entry 2.
  if (level != -1) AreaStatic::currentLevel = &area->levelList[level - 1];
  return true;
}

}  // namespace Game
