#pragma once
// Going back to a fresh run: one call, RunState::ResetRun(), that tests and benchmarks make
// between cases. A real run never resets itself.
//
// ResetRun empties the world (every object and component gone, no callbacks), puts the clocks
// back to zero, takes the class registry back to the declared classes and seeds the random source with
// RunSettings::seed; then it runs every reset registered with RegisterReset, in the order they were registered. Each
// engine subsystem registers its own from its install function (InstallEngineSystems calls them all); the game's
// statics register theirs from their own files at start-up. The run settings themselves (seed,
// headless, screen, folders) are kept.
#include <functional>

namespace engine {

class RunState {
 public:
  // Adds a step to ResetRun. Register once (from an install function or a static initialiser).
  static void RegisterReset(std::function<void()> reset);
  static void ResetRun();
};

}  // namespace engine
