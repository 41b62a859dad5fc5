#pragma once
// Carries out a queued line: the animator plays "Talk", the speech bubble (when there is one)
// opens on the line and is refreshed each tick, and the task succeeds once the line's player
// has ended; its end closes the bubble and ends the behaviour (which destroys the player).
#include "Scripts/Borrak/BehaviorTree/Action/BehaviorTask.h"

namespace Borrak::BehaviorTree::Action {

class Talk : public BehaviorTask {
 protected:
  Enum::BehaviorType Kind() const override { return Enum::BehaviorType::Talk; }
  void Begin(Entity::BorrakBehaviorEntity& behavior) override;
  bool Done(Entity::BorrakBehaviorEntity& behavior) override;
  void Finish() override;
};

}  // namespace Borrak::BehaviorTree::Action
