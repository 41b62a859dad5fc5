#pragma once
namespace engine {
// The cameras' install: the virtual cameras drive the main camera in the frame's camera phase
// (after LateUpdate, before drawing). Once only.
void InstallCameras();
}  // namespace engine
