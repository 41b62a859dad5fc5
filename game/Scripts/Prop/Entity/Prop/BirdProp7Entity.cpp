/*
 * Starts the bird's growth at launch and ends itself in the same call; the Death at the bird's end
 * then does nothing.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp7Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp7Entity);

namespace Prop::Entity::Prop {

void BirdProp7Entity::OnBirdDeath() { Death(); }

void BirdProp7Entity::OnLaunchStart() {
  PlayDefaultSound();
  GrowBird();
  Death();
}

}  // namespace Prop::Entity::Prop
