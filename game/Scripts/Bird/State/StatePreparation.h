#pragma once
#include "Scripts/Bird/State/AbstractBirdState.h"

namespace Prop::State {

// On the slingshot: layer 8, a static body; while held it follows the pointer and binds the prop.
class StatePreparation : public AbstractBirdState {
 public:
  void OnEnter() override;
  void OnUpdate() override;
};

}  // namespace Prop::State
