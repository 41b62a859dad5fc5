/*
 * Only registers the class; its behaviour is that of the inherited base operations.
 */
#include "Scripts/Borrak/Entity/Area/LevelSayDefault.h"

#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Area::LevelSayDefault);
