#pragma once
// The example's entity: health held between 0 and its maximum, and a damage multiplier that the
// fragile buff raises. The multiplier is only shown; nothing in the example is multiplied by it.
#include "engine/core/Component.h"

namespace Talvoreth::BuffSystem {
class Buff;
}

class Entity1 : public engine::Component {
  ENGINE_CLASS(Entity1, "Entity1")
 public:
  int maxHealth = 0;  // 0 or more
  float startDamageMultiplier = 0;
  int health = 0;
  float damageMultiplier = 0;

  int MaxHealth() const { return maxHealth; }
  float StartDamageMultiplier() const { return startDamageMultiplier; }
  int Health() const { return health; }
  float DamageMultiplier() const { return damageMultiplier; }

  void ModifyHealth(int changeValue);
  void ModifyDamageMultiplier(float changeValue) { damageMultiplier += changeValue; }

  // The entity of the object that holds `buff`, or null.
  static Entity1* OfHolder(const Talvoreth::BuffSystem::Buff& buff);

  void Awake() override;
  void Fields(engine::FieldVisitor& v) override;
};
