/*
 * Gives the carrying bird an extra skill use at launch, without a sound, and ends when the bird
 * dies.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp10Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp10Entity);

namespace Prop::Entity::Prop {

void BirdProp10Entity::OnBirdDeath() { Death(); }

void BirdProp10Entity::OnLaunchStart() { AddBirdSkillUse(); }

}  // namespace Prop::Entity::Prop
