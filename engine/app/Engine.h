#pragma once
// The frame loop. It runs the frame's phases in the order engine/core/FramePhases.h gives (at
// most 5 fixed steps a frame, none at time scale 0); subsystems plug into a phase there.
#include <functional>
#include <string>

namespace engine {

class Engine {
 public:
  // Runs one frame of `realDelta` seconds.
  static void Frame(double realDelta);
  // Runs the game with the options in force until it quits; returns the exit status. A window
  // steps by the real clock (at most 0.25 s a frame) unless RunSettings::OnFrameClock (headless or
  // --fixed-frames): then every frame is 1/60 s, whatever it took. A window still sleeps to hold
  // the target frame rate. --screenshot-every writes its frames after drawing; a folder that can't
  // be made is status 2 before the first scene, a failed write stops the series and makes status 1.
  // `onStart` runs once SDL and the settings are up, before the first scene loads; a status
  // other than 0 from it ends the run at once with that status (no scene is loaded). Without
  // --headless, SDL's offscreen and dummy video drivers are no display: status 1, and a message
  // that says how to run it.
  static int Run(const std::function<int()>& onStart);

  // The loop's state, for tests.
  static double fixedAccumulator() { return accumulator_; }
  static constexpr int kMaxFixedStepsPerFrame = 5;

  // The loop's own install: its part of the run reset (no time owed, no quit asked).
  static void Install();

  // Prepares a headless run in a test: settings, scene loader, no window.
  static void InitHeadless();

 private:
  static inline double accumulator_ = 0;
  // Runs after every Draw hook: the screenshot, then showing the frame.
  static inline std::function<void()> presentHook_;
};

}  // namespace engine
