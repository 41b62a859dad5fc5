/*
 * Reads the manager's `enabled` flag at every update, so the check fails again once the flag is
 * cleared, as the dying body does.
 */
#include "Scripts/Borrak/BehaviorTree/Conditional/Enabled.h"

#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Util/Debug.h"

ENGINE_REGISTER_TASK(Borrak::BehaviorTree::Conditional::Enabled);

namespace Borrak::BehaviorTree::Conditional {

using engine::behaviour::TaskStatus;

TaskStatus Enabled::OnUpdate() {
  Manager::BorrakBehaviorManager* behaviors = Manager::BorrakBehaviorManager::Instance;
  if (!behaviors || !behaviors->enabled) return TaskStatus::Failure;
  // Never reset here, so switching the manager off and on writes no second log.
  if (!isEnabled) {
    isEnabled = true;
    Util::Debug::Log("Borrak行为树已启用", "行为树");
  }
  return TaskStatus::Success;
}

}  // namespace Borrak::BehaviorTree::Conditional
