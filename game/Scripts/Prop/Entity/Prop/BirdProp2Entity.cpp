/*
 * Raises the bird's health at launch through the shared helper, after the sound, and ends with the
 * bird.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp2Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp2Entity);

namespace Prop::Entity::Prop {

void BirdProp2Entity::OnBirdDeath() { Death(); }

void BirdProp2Entity::OnLaunchStart() {
  PlayDefaultSound();
  TenfoldBirdHealth();
}

}  // namespace Prop::Entity::Prop
