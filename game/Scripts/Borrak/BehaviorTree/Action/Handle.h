#pragma once
// Carries out a queued action: the animator plays "Idle" and the task succeeds once the action's
// component has set its `end` flag (often before its turn came); its end ends the behaviour
// (which destroys the component).
#include "Scripts/Borrak/BehaviorTree/Action/BehaviorTask.h"

namespace Borrak::BehaviorTree::Action {

class Handle : public BehaviorTask {
 protected:
  Enum::BehaviorType Kind() const override { return Enum::BehaviorType::Handle; }
  void Begin(Entity::BorrakBehaviorEntity&) override { Play("Idle"); }
  bool Done(Entity::BorrakBehaviorEntity& behavior) override;
};

}  // namespace Borrak::BehaviorTree::Action
