/*
 * Drains health on the base class's tick and places an effect object at the holder's position each
 * time.
 */
#include "Talvoreth_BuffSystem/Example/Buff_Poison.h"

#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_CLASS(Buff_Poison);

void Buff_Poison::OnBuffStart() {
  targetEntity = Entity1::OfHolder(*this);
  StartBuffTickEffect(poisonTimeInterval);
}

void Buff_Poison::OnBuffTickEffect() {
  // With poisonDamage 4 and 2 layers the health change is -8.
  if (targetEntity) targetEntity->ModifyHealth(-poisonDamage * Layer());
  auto* holder = Target() ? Target()->gameObject() : nullptr;
  // Skipped without a template or a holder; the health loss above has already happened by then.
  if (effect && holder) engine::Instantiate(effect.get(), holder->transform()->position(), 0);
}

void Buff_Poison::Fields(engine::FieldVisitor& v) {
  Buff::Fields(v);
  v("poisonDamage", poisonDamage);
  v("poisonTimeInterval", poisonTimeInterval);
  v("effect", effect);
}
