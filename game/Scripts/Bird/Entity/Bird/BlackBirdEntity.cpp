/*
 * Only registers the class with the engine and adds no behaviour.
 */
#include "Scripts/Bird/Entity/Bird/BlackBirdEntity.h"

#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Bird::BlackBirdEntity);
