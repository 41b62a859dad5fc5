#include "Scripts/Building/Entity/BuildingStrengthenEntity.h"

#include "Scripts/Building/Entity/BuildingEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

ENGINE_REGISTER_CLASS(Building::Entity::BuildingStrengthenEntity);

namespace Building::Entity {

void BuildingStrengthenEntity::Start() {
  // Before or after a building's own start, it begins with both health values multiplied: its
  // start fills the current health from the (already multiplied) maximum.
  for (BuildingEntity* b : gameObject()->GetComponentsInChildren<BuildingEntity>(false)) {
    if (!b->enabled()) continue;
    b->maxHealth *= healthMultiplier;
    b->currentHealth *= healthMultiplier;
    if (auto* rb = b->GetComponent<engine::Rigidbody2D>()) rb->setDrag(rb->drag() * dragMultiplier);
  }
}

void BuildingStrengthenEntity::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("healthMultiplier", healthMultiplier);
  v("dragMultiplier", dragMultiplier);
}

}  // namespace Building::Entity
