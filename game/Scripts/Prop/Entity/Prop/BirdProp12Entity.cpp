/*
 * Speeds the bird up once, at launch, and ends with the bird.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp12Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp12Entity);

namespace Prop::Entity::Prop {

void BirdProp12Entity::OnBirdDeath() { Death(); }

void BirdProp12Entity::OnLaunchStart() {
  PlayDefaultSound();
  auto* bird = birdEntity.get();
  // Direction is kept: (6, 8) becomes (12, 16), so speed 10 becomes 20.
  if (auto* rb = bird ? bird->Rigidbody() : nullptr) rb->setVelocity(rb->velocity() * 2);
}

}  // namespace Prop::Entity::Prop
