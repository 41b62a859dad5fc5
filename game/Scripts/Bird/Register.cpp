/*
 * Registers the plain bird's class when the start-up code calls its one function.
 */
#include "Scripts/Bird/Register.h"

#include "Scripts/Bird/Entity/Bird/DefaultBirdEntity.h"
#include "engine/core/ClassRegistry.h"

namespace Prop {

void RegisterBirdClasses() { engine::ClassRegistry::Register<Entity::Bird::DefaultBirdEntity>(); }

}  // namespace Prop
