#include "Scripts/Borrak/BehaviorTree/Action/Handle.h"

#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunction.h"

ENGINE_REGISTER_TASK(Borrak::BehaviorTree::Action::Handle);

namespace Borrak::BehaviorTree::Action {

bool Handle::Done(Entity::BorrakBehaviorEntity& behavior) {
  // A component that is gone can never finish: the behaviour is over.
  Entity::Handle::BorrakHandleFunction* action = behavior.handleFunction;
  return !action || action->end;
}

}  // namespace Borrak::BehaviorTree::Action
