#pragma once
#include "Scripts/Bird/State/AbstractBirdState.h"

namespace Prop::State {

// Lying still after the flight until the level flow calls the next bird.
class StateEnd : public AbstractBirdState {};

}  // namespace Prop::State
