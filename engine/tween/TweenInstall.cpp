#include "engine/tween/TweenInstall.h"

#include "engine/core/FramePhases.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tween.h"

namespace engine {

void InstallTweens() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  FramePhases::AddHook(Phase::Tweens, [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
  // Body tweens move through the physics: they set velocities before each fixed step.
  PhysicsWorld::AddStepDriver([](float) { Tweens::StepPhysics(Time::kFixedStep); });
  RunState::RegisterReset([] { Tweens::KillAll(); });
}

}  // namespace engine
