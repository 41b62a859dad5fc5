/*
 * Passes each layer change on to the entity's damage multiplier, using the entity fetched at
 * start.
 */
#include "Talvoreth_BuffSystem/Example/Buff_Fragile.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_CLASS(Buff_Fragile);

void Buff_Fragile::OnBuffStart() { targetEntity = Entity1::OfHolder(*this); }

void Buff_Fragile::OnBuffRemove() { engine::Log::Info("OnRemove"); }

void Buff_Fragile::OnBuffModifyLayer(int change) {
  // The change is signed: at a rate of 0.25, gaining 2 layers passes 0.5 and losing them passes
  // -0.5.
  if (targetEntity) targetEntity->ModifyDamageMultiplier(hurtIncreaseRate * static_cast<float>(change));
}

void Buff_Fragile::Fields(engine::FieldVisitor& v) {
  Buff::Fields(v);
  v("hurtIncreaseRate", hurtIncreaseRate);
}
