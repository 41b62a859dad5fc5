#pragma once
namespace engine {
// The tweens' install: every tween steps in the frame's tween phase (after the sequences and
// delayed calls, before LateUpdate), and a fresh run (RunState::ResetRun) has none. Once only.
void InstallTweens();
}  // namespace engine
