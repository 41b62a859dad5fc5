#include "Scripts/Game/CommandLineStart.h"

#include <string>

#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Util/Debug.h"

namespace Game {

bool PrepareCommandLineLevel(int areaId, int level) {
  using Level::Static::AreaStatic;
  AreaStatic::InItData();
  AreaStatic::AreaEntity* area = nullptr;
  for (auto& a : AreaStatic::allArea)
    if (a.id == areaId) {
      area = &a;
      break;
    }
  if (!area) {
    Util::Debug::LogError("--level: there is no area " + std::to_string(areaId));
    return false;
  }
  if (level != -1 && (level < 1 || level > static_cast<int>(area->levelList.size()))) {
    Util::Debug::LogError("--level: area " + std::to_string(areaId) + " has no level " + std::to_string(level));
    return false;
  }
  AreaStatic::currentArea = area;
  if (level != -1) AreaStatic::currentLevel = &area->levelList[level - 1];
  return true;
}

}  // namespace Game
