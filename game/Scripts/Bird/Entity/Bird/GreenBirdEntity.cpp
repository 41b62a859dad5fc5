/*
 * Puts the green bird in the class registry, adding no behaviour.
 */
#include "Scripts/Bird/Entity/Bird/GreenBirdEntity.h"

#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Bird::GreenBirdEntity);
