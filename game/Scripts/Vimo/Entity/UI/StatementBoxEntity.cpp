/*
 * Registers the statement page once in VimoConstant and binds its "back" button; a second Init
 * changes nothing.
 */
#include "Scripts/Vimo/Entity/UI/StatementBoxEntity.h"

#include "Scripts/Vimo/Constant/VimoConstant.h"

namespace Vimo::Entity::UI {

void StatementBoxEntity::Init() {
  if (VimoConstant::statementBox) return;
  DefaultComponentEntity::Init();
  VimoConstant::statementBox = Self<StatementBoxEntity>();
  Bind("back", &StatementBoxEntity::OnBackClick);
}

}  // namespace Vimo::Entity::UI
