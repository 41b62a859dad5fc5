#pragma once
#include "Scripts/Bird/State/AbstractBirdState.h"

namespace Prop::State {

// In flight: the launch velocity, the gravity ramp, the late drag and the stop rule.
class StateLaunch : public AbstractBirdState {
 public:
  static constexpr float kGravityRamp = 0.33333334f;  // per second: full gravity after 3 s
  static constexpr float kDragTime = 3.0f;
  static constexpr float kStopSpeed = 0.1f;
  static constexpr float kStopTime = 1.0f;

  // Seconds the bound bird has been slow; belongs to the shared object, so it carries over
  // from one flight to the next.
  float _stopTime = 0;

  void OnEnter() override;
  void OnUpdate() override;
};

}  // namespace Prop::State
