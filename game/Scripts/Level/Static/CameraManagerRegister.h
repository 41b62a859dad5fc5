#pragma once

namespace Level::Static {
// Registers the level camera by its full name. (A function of its own: the folder's other
// classes are registered by their own code.)
void RegisterCameraManager();
}  // namespace Level::Static
