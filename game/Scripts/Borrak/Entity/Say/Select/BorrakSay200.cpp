/*
 * A yes hands both prop actions to PushRandomAction: a draw of 0 takes 300, 1 takes 400.
 */
#include "Scripts/Borrak/Entity/Say/Select/BorrakSay200.h"

#include "Scripts/Borrak/Entity/Say/Select/PushRandomAction.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Say::Select::BorrakSay200);

namespace Borrak::Entity::Say::Select {

void BorrakSay200::OnYesComplete() { PushRandomAction(300, 400); }

}  // namespace Borrak::Entity::Say::Select
