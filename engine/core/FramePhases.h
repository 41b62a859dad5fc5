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
  // Runs the phase's hooks (none while the phase is switched off); called by the frame loop only.
  static void Run(Phase phase);
  // Switches a phase's hooks off or back on; every phase is on until switched off, and the run
  // reset leaves the switch alone. Meant for benchmarks and tests that compare a frame with and
  // without one subsystem's step (say, the UI root's): a game never switches a phase off.
  static void SetEnabled(Phase phase, bool on);
  static bool enabled(Phase phase);
};

}  // namespace engine
