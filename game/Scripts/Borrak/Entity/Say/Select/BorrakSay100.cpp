/*
 * A yes hands both bird actions to PushRandomAction: a draw of 0 takes 100, 1 takes 200.
 */
#include "Scripts/Borrak/Entity/Say/Select/BorrakSay100.h"

#include "Scripts/Borrak/Entity/Say/Select/PushRandomAction.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Say::Select::BorrakSay100);

namespace Borrak::Entity::Say::Select {

void BorrakSay100::OnYesComplete() { PushRandomAction(100, 200); }

}  // namespace Borrak::Entity::Say::Select
