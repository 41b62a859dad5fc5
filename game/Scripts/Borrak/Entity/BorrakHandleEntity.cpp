/*
 * Turns one action table record into a new shared entity; an empty skin name is carried over
 * unchanged and later makes the action's activation keep the current skin.
 */
#include "Scripts/Borrak/Entity/BorrakHandleEntity.h"

#include "Sarvi/script/BorrakHandleEntity.h"

namespace Borrak::Entity {

std::shared_ptr<BorrakHandleEntity> BorrakHandleEntity::CreateBorrakHandle(const cfg::BorrakHandleEntity& record) {
  auto e = std::make_shared<BorrakHandleEntity>();
  e->id = record.Id;
  e->title = record.Title;
  e->describe = record.Describe;
  e->repeatable = record.Repeatable;
  e->skinName = record.SkinName;
  e->gradeType = Enum::FromTable(record.GradeType);
  return e;
}

}  // namespace Borrak::Entity
