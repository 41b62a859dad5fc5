/*
 * Damages hard buildings on contact, with an amount chosen by type, until the bird dies.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp9Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp9Entity);

namespace Prop::Entity::Prop {

void BirdProp9Entity::OnBirdDeath() { Death(); }

void BirdProp9Entity::OnMyCollisionEnter(const engine::Collision2D& col) {
  using ::Building::Enum::BuildingType;
  auto* building = col.gameObject ? col.gameObject->GetComponent<::Building::Entity::BuildingEntity>() : nullptr;
  if (!building) return;
  // Stone loses 500 and metal 200. Other types match neither branch, so they take no damage and
  // make no sound.
  if (building->buildingType == BuildingType::Stone) {
    PlayDefaultSound();
    building->ChangeHealth(-500);
  } else if (building->buildingType == BuildingType::Metal) {
    PlayDefaultSound();
    building->ChangeHealth(-200);
  }
}

}  // namespace Prop::Entity::Prop
