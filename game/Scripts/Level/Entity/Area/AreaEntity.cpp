/*
 * Builds a fresh progress record from a table row.
 */
#include "Scripts/Level/Entity/Area/AreaEntity.h"

#include "Sarvi/script/BirdAreaEntity.h"

namespace Level::Entity::Area {

AreaEntity AreaEntity::CreateAreaEntity(const cfg::BirdAreaEntity& record) {
  AreaEntity a;
  a.id = record.Id;
  a.name = record.Name;
  a.levelCount = record.LevelCount;
  a.img = record.Img;
  a.isAvailable = record.Available;
  // A LevelCount of 3 gives levels 1, 2 and 3 in entries 0 to 2; a count of 0 leaves the list
  // empty.
  for (int32_t n = 1; n <= record.LevelCount; ++n) {
    LevelEntity l;
    l.level = n;
    l.isAvailable = n == 1;
    a.levelList.push_back(l);
  }
  return a;
}

}  // namespace Level::Entity::Area
