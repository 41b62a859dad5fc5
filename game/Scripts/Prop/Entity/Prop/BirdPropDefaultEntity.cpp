/*
 * Plays the default sound at launch and runs Death() as soon as the bird dies; the other events
 * stay empty.
 */
#include "Scripts/Prop/Entity/Prop/BirdPropDefaultEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdPropDefaultEntity);

namespace Prop::Entity::Prop {

void BirdPropDefaultEntity::OnBirdDeath() { Death(); }

void BirdPropDefaultEntity::OnLaunchStart() { PlayDefaultSound(); }

}  // namespace Prop::Entity::Prop
