/*
 * Enters the pig's component class in the engine's class registry on request.
 */
#include "Scripts/Pig/Register.h"

#include "Scripts/Pig/Entity/PigEntity.h"
#include "engine/core/ClassRegistry.h"

namespace Pig {

void RegisterClasses() { engine::ClassRegistry::Register<Entity::PigEntity>(); }

}  // namespace Pig
