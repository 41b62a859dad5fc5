/*
 * Drains health through the base class's tick, which OnBuffStart sets going after fetching the
 * entity.
 */
#include "Talvoreth_BuffSystem/Example/Buff_Bleed.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

ENGINE_REGISTER_CLASS(Buff_Bleed);

void Buff_Bleed::OnBuffStart() {
  targetEntity = Entity1::OfHolder(*this);
  StartBuffTickEffect(bleedTimeInterval);
}

void Buff_Bleed::OnBuffTickEffect() {
  // With bleedDamage 5 and 3 layers the health change is -15.
  if (targetEntity) targetEntity->ModifyHealth(-bleedDamage * Layer());
}

void Buff_Bleed::Fields(engine::FieldVisitor& v) {
  Buff::Fields(v);
  v("bleedDamage", bleedDamage);
  v("bleedTimeInterval", bleedTimeInterval);
}
