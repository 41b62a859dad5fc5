/*
 * Starts an entity's health and damage multiplier from their configured values in Awake, then
 * keeps health in range on each ModifyHealth.
 */
#include "Talvoreth_BuffSystem/Example/Entity1.h"

#include <algorithm>
#include <cstdint>

#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

ENGINE_REGISTER_CLASS(Entity1);

Entity1* Entity1::OfHolder(const Talvoreth::BuffSystem::Buff& buff) {
  // A buff without a target ends here as null.
  auto* holder = buff.Target() ? buff.Target()->gameObject() : nullptr;
  return holder ? holder->GetComponent<Entity1>() : nullptr;
}

void Entity1::Awake() {
  health = maxHealth;
  damageMultiplier = startDamageMultiplier;
}

void Entity1::ModifyHealth(int changeValue) {
  // Summed wide, so a huge change is clamped rather than wrapped past the ends.
  int64_t next = static_cast<int64_t>(health) + changeValue;
  // With maxHealth 100 and health 30, -50 gives -20, stored as 0. A negative maximum counts as 0,
  // keeping clamp's bounds in order.
  health = static_cast<int>(std::clamp<int64_t>(next, 0, std::max(maxHealth, 0)));
}

void Entity1::Fields(engine::FieldVisitor& v) {
  v("maxHealth", maxHealth);
  v("startDamageMultiplier", startDamageMultiplier);
  v("health", health);
  v("damageMultiplier", damageMultiplier);
}
