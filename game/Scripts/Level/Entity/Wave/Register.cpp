/*
 * Enters WaveEntity in the engine's class registry when called, and does nothing else.
 */
#include "Scripts/Level/Entity/Wave/Register.h"

#include "Scripts/Level/Entity/Wave/WaveEntity.h"
#include "engine/core/ClassRegistry.h"

namespace Level::Entity::Wave {

void RegisterClasses() { engine::ClassRegistry::Register<WaveEntity>(); }

}  // namespace Level::Entity::Wave
