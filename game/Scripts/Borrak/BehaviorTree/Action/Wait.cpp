/*
 * Sums frame time from zero for each wait and compares the sum with the behaviour's duration.
 */
#include "Scripts/Borrak/BehaviorTree/Action/Wait.h"

#include "engine/core/Time.h"

ENGINE_REGISTER_TASK(Borrak::BehaviorTree::Action::Wait);

namespace Borrak::BehaviorTree::Action {

void Wait::Begin(Entity::BorrakBehaviorEntity&) {
  _currentWaitTime = 0;
  Play("Idle");
}

bool Wait::Done(Entity::BorrakBehaviorEntity& behavior) {
  // The frame is added before the test, so a duration of 0 ends at the first update.
  _currentWaitTime += engine::Time::deltaTime();
  return _currentWaitTime >= behavior.duration;
}

}  // namespace Borrak::BehaviorTree::Action
