/*
 * Enters LevelInitialManager in the engine's class registry when called, and does nothing else.
 */
#include "Scripts/Level/Manager/Register.h"

#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "engine/core/ClassRegistry.h"

namespace Level::Manager {

void RegisterClasses() { engine::ClassRegistry::Register<LevelInitialManager>(); }

}  // namespace Level::Manager
