/*
 * Advances the scaled and real clocks once per frame; a fixed step lends deltaTime_ its constant
 * length and then restores the frame's value, so Begin and End calls must pair without nesting.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(double realDelta) {
  if (realDelta < 0) realDelta = 0;
  unscaledDeltaTime_ = realDelta;
  deltaTime_ = realDelta * timeScale_;
  unscaledTime_ += realDelta;
  time_ += deltaTime_;
  ++frameCount_;
}

void Time::BeginFixedStep() {
  savedDelta_ = deltaTime_;
  deltaTime_ = kFixedStep;
  fixedTime_ += kFixedStep;
}

void Time::EndFixedStep() { deltaTime_ = savedDelta_; }

void Time::Reset() {
  deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = fixedTime_ = savedDelta_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
  targetFrameRate_ = -1;
}

}  // namespace engine
