/*
 * Switches the level's double score on at launch and off at the bird's death, before the prop ends
 * itself.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp3Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp3Entity);

namespace Prop::Entity::Prop {

void BirdProp3Entity::OnBirdDeath() {
  SetDoubleScore(false);
  Death();
}

void BirdProp3Entity::OnLaunchStart() {
  PlayDefaultSound();
  SetDoubleScore(true);
}

}  // namespace Prop::Entity::Prop
