#pragma once
namespace engine::ui {
// The UI toolkit's install: its part of the run reset (RunState::ResetRun) empties the root's
// layers, stops its transitions and tweens and forgets the packages read. (How the root is stepped and drawn in the
// frame is wired by engine/app/Systems.cpp, which joins it to the input and the renderer.) Once only.
void InstallUI();
}  // namespace engine::ui
