#pragma once
// The level choice of the current area (component "SelectLevelBox"): the area's number and name,
// the sum of its best scores, and one "LevelItem" per level with its best score, number, won mark,
// lock and the mark of a level won after the character was killed. Choosing a level loads it;
// "back" returns to the area choice. A plain screen; the list is rebuilt each time it opens.
#include <cstdint>

#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Level::Entity::Area {
class AreaEntity;
class LevelEntity;
}  // namespace Level::Entity::Area

namespace Vimo::Entity::UI {

class SelectLevelBoxEntity : public DefaultComponentEntity {
 public:
  static constexpr const char* kItemName = "LevelItem";

  using DefaultComponentEntity::DefaultComponentEntity;

  void Init() override;
  void Update() override;
  void Open() override { OpenPlain(); }
  void Close() override { ClosePlain(); }

  // What a best score adds to the area's total: the whole part of the number its text shows
  // (so 1500 adds 1500, 2.5 adds 2, and 1.234568E+07 adds 12345680).
  static std::int64_t TotalShare(float maxScore);

 private:
  void OnBackClick();
  void RenderLevelItem(int index, const GObjectPtr& item);

  std::int64_t total_ = 0;  // the running total of the rebuild in progress
};

}  // namespace Vimo::Entity::UI
