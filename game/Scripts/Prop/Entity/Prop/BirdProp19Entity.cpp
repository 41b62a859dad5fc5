/*
 * Applies four shared boosts at launch. Double score belongs to the level, not the bird, so it is
 * switched off when the bird dies.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp19Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp19Entity);

namespace Prop::Entity::Prop {

void BirdProp19Entity::OnBirdDeath() {
  SetDoubleScore(false);
  Death();
}

void BirdProp19Entity::OnLaunchStart() {
  PlayDefaultSound();
  TenfoldBirdHealth();
  SetDoubleScore(true);
  GrowBird();
  AddBirdSkillUse();
}

}  // namespace Prop::Entity::Prop
