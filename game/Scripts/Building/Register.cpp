/*
 * Registers the two building components by type, besides the ENGINE_REGISTER_CLASS line in each
 * one's own source.
 */
#include "Scripts/Building/Register.h"

#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Building/Entity/BuildingStrengthenEntity.h"
#include "engine/core/ClassRegistry.h"

namespace Building {

void RegisterClasses() {
  engine::ClassRegistry::Register<Entity::BuildingEntity>();
  engine::ClassRegistry::Register<Entity::BuildingStrengthenEntity>();
}

}  // namespace Building
