/*
 * Enters CameraManager in the engine's class registry when the function below is called.
 */
#include "Scripts/Level/Static/CameraManagerRegister.h"

#include "Scripts/Level/Static/CameraManager.h"
#include "engine/core/ClassRegistry.h"

namespace Level::Static {

void RegisterCameraManager() { engine::ClassRegistry::Register<CameraManager>(); }

}  // namespace Level::Static
