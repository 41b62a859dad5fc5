#pragma once
// Puts the platform layer's subsystems in place (their component classes register themselves):
// each subsystem's one install function called (the frame loop's, the resources', input,
// physics, tweens, cameras, drawing, audio, the save store, the UI, the behaviour trees), which
// adds its frame-loop hooks and its part of the run reset (engine::RunState::ResetRun); then the
// wiring between them (the UI root stepped from the input and drawn over the world, the camera
// confiner reading colliders). The program calls it at start-up and test fixtures before each
// run; calling it again changes nothing.
namespace engine {

void InstallEngineSystems();

}  // namespace engine
