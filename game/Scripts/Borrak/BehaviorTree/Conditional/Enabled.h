#pragma once
// Lets the character's tree go on only while its behaviour manager is enabled; the first pass
// writes "Borrak行为树已启用" once.
#include "engine/behaviour/Task.h"

namespace Borrak::BehaviorTree::Conditional {

class Enabled : public engine::behaviour::Conditional {
 public:
  bool isEnabled = false;  // the first-success log has been written

  engine::behaviour::TaskStatus OnUpdate() override;
};

}  // namespace Borrak::BehaviorTree::Conditional
