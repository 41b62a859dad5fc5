/*
 * Makes the bird very heavy at launch and ends with it.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp25Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp25Entity);

namespace Prop::Entity::Prop {

void BirdProp25Entity::OnBirdDeath() { Death(); }

void BirdProp25Entity::OnLaunchStart() {
  PlayDefaultSound();
  auto* bird = birdEntity.get();
  if (auto* rb = bird ? bird->Rigidbody() : nullptr) {
    // Automatic mass goes off first, so that a computed value does not replace the one assigned
    // next.
    rb->setUseAutoMass(false);
    rb->setMass(1000);
  }
}

}  // namespace Prop::Entity::Prop
