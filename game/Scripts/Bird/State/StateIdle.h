#pragma once
#include "Scripts/Bird/State/AbstractBirdState.h"

namespace Prop::State {

// Waiting in the queue after being switched off the slingshot: layer 9, a dynamic body.
class StateIdle : public AbstractBirdState {
 public:
  void OnEnter() override;
};

}  // namespace Prop::State
