#pragma once
// The end-of-level screen of a won level (component "VictoryBox"): the score, the character's
// closing line for the level from the level-win table, and the way on: "next" to the next level
// (or to the title after the area's last level), "toTitle". A transition screen. "next" acts once
// per showing: its first press disarms it until the closing transition has ended.
#include <cstdint>
#include <optional>
#include <string>

#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Vimo::Entity::UI {

class VictoryBoxEntity : public DefaultComponentEntity {
 public:
  static constexpr const char* kDefaultLine = "你获胜了。";

  using DefaultComponentEntity::DefaultComponentEntity;

  bool _nextButtonDisabled = false;

  void Init() override;
  // "score" shows the score, "text" the closing line.
  void Update() override;
  void Open() override;
  void Close() override;

  // The level-win table's key: the area id, "0" for a level of 9 or less, the level, read as an
  // integer (area 1 level 5 -> 105, area 2 level 21 -> 221, area 1 level 0 -> 100). Empty, with
  // the error logged, when the level is negative or the text is not an integer of the table's range.
  static std::optional<std::int32_t> WinSayKey(int areaId, int level);
  // The table's line for that area and level; "你获胜了。" when the table has none, the key can't
  // be made or the tables can't be loaded (the last two logged).
  static std::string ClosingLine(int areaId, int level);

 private:
  void OnNextClick();
  void OnToTitleClick();
};

}  // namespace Vimo::Entity::UI
