#pragma once
// Carries out a wait: counts scaled frame time (standing still while the game is paused) and
// succeeds at the first tick at which the behaviour's duration has been reached.
#include "Scripts/Borrak/BehaviorTree/Action/BehaviorTask.h"

namespace Borrak::BehaviorTree::Action {

class Wait : public BehaviorTask {
 public:
  float _currentWaitTime = 0;

 protected:
  Enum::BehaviorType Kind() const override { return Enum::BehaviorType::Wait; }
  void Begin(Entity::BorrakBehaviorEntity& behavior) override;
  bool Done(Entity::BorrakBehaviorEntity& behavior) override;
};

}  // namespace Borrak::BehaviorTree::Action
