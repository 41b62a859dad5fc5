/*
 * Deals 500 damage to each wooden building the bird touches, for as long as the bird lives.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp8Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp8Entity);

namespace Prop::Entity::Prop {

void BirdProp8Entity::OnBirdDeath() { Death(); }

void BirdProp8Entity::OnMyCollisionEnter(const engine::Collision2D& col) {
  auto* building = col.gameObject ? col.gameObject->GetComponent<::Building::Entity::BuildingEntity>() : nullptr;
  // Pigs, other objects and buildings of another type end here, without a sound.
  if (!building || building->buildingType != ::Building::Enum::BuildingType::Wooden) return;
  PlayDefaultSound();
  building->ChangeHealth(-500);
}

}  // namespace Prop::Entity::Prop
