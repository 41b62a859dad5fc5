/*
 * Hurts pigs on contact and stays until the bird dies, so one flight can hurt several pigs.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp11Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp11Entity);

namespace Prop::Entity::Prop {

void BirdProp11Entity::OnBirdDeath() { Death(); }

void BirdProp11Entity::OnMyCollisionEnter(const engine::Collision2D& col) {
  // A contact with no game object or no pig on it ends before the sound.
  auto* pig = col.gameObject ? col.gameObject->GetComponent<::Pig::Entity::PigEntity>() : nullptr;
  if (!pig) return;
  PlayDefaultSound();
  pig->ChangeHealth(-500);  // the pig's own slot: a boss's bar follows
}

}  // namespace Prop::Entity::Prop
