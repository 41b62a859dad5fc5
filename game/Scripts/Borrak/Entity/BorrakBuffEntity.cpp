/*
 * Builds an effect entity from its table record, field by field, with only the grade passing
 * through a conversion to the game's own enum.
 */
#include "Scripts/Borrak/Entity/BorrakBuffEntity.h"

#include "Sarvi/script/BorrakBuffEntity.h"

namespace Borrak::Entity {

std::shared_ptr<BorrakBuffEntity> BorrakBuffEntity::CreateBorrakBuff(const cfg::BorrakBuffEntity& record) {
  auto e = std::make_shared<BorrakBuffEntity>();
  e->id = record.Id;
  e->title = record.Title;
  e->describe = record.Describe;
  e->duration = record.Duration;
  e->value = record.Value;
  e->gradeType = Enum::FromTable(record.GradeType);
  return e;
}

}  // namespace Borrak::Entity
