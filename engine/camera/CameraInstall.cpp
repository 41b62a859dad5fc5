/*
 * Hooks the virtual cameras' update into the camera phase; the static flag keeps repeated calls
 * from adding it twice.
 */
#include "engine/camera/CameraInstall.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/FramePhases.h"
#include "engine/core/Time.h"

namespace engine {

void InstallCameras() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  FramePhases::AddHook(Phase::Camera, [] { VirtualCamera::UpdateCameras(Time::deltaTime()); });
}

}  // namespace engine
