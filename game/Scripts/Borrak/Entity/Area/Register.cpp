/*
 * Registers LevelSayDefault by a direct call, in addition to the macro in its own source file.
 */
#include "Scripts/Borrak/Entity/Area/Register.h"

#include "Scripts/Borrak/Entity/Area/LevelSayDefault.h"
#include "engine/core/ClassRegistry.h"

namespace Borrak::Entity::Area {

void RegisterClasses() { engine::ClassRegistry::Register<LevelSayDefault>(); }

}  // namespace Borrak::Entity::Area
