/*
 * Boosts the bird on its contacts until the stored number of bounces is used up.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp6Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp6Entity);

namespace Prop::Entity::Prop {

void BirdProp6Entity::OnBirdDeath() { Death(); }

void BirdProp6Entity::OnMyCollisionEnter(const engine::Collision2D& col) {
  if (_jumpNumber <= 0) return;
  auto* bird = birdEntity.get();
  auto* rb = bird ? bird->Rigidbody() : nullptr;
  if (!rb) return;
  PlayDefaultSound();
  // Counted only once a body is found, so a contact without one costs no bounce.
  _jumpNumber -= 1;
  // A velocity of (2, 0) with a relative velocity of (-4, 6) gives (-4, 9).
  rb->setVelocity(rb->velocity() + col.relativeVelocity * 1.5f);
}

void BirdProp6Entity::Fields(engine::FieldVisitor& v) {
  BirdPropEntity::Fields(v);
  v("_jumpNumber", _jumpNumber);
}

}  // namespace Prop::Entity::Prop
