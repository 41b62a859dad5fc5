#pragma once
// The phases of one frame and the hooks that subsystems plug into them. The frame loop (app/)
// runs one frame in this order:
//   Input hooks -> start phase -> for each fixed step (0.02 s of scaled time, none at time scale
//   0): components' FixedUpdate, FixedUpdate hooks, FixedStep hooks (the physics step and the
//   contact callbacks it produced) -> start phase again -> UI hooks -> components' Update ->
//   Update hooks -> sequences and delayed calls -> Tweens hooks -> components' LateUpdate ->
//   LateUpdate hooks -> Camera hooks -> Draw hooks -> end of frame (destruction, scene change)
//   -> EndOfFrame hooks.
// The hooks of one phase run in the order they were added, each inside the exception guard (an
// exception is logged and the frame goes on). A hook lasts the whole process: a subsystem adds
// its own once, from its install function, and the hook does nothing while there is nothing to do.
#include <functional>

namespace engine {

enum class Phase { Input, FixedUpdate, FixedStep, UI, Update, Tweens, LateUpdate, Camera, Draw, EndOfFrame, Count };

class FramePhases {
 public:
  static void AddHook(Phase phase, std::function<void()> fn);
  // Runs the phase's hooks; called by the frame loop only.
  static void Run(Phase phase);
};

}  // namespace engine
