/*
 * Stops the bird's sideways motion on use and leaves its fall or climb alone: (6, -2) becomes (0,
 * -2). Without a bird or body nothing happens.
 */
#include "Scripts/Skill/Entity/Prop/Prop16SkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Prop::Prop16SkillEntity);

namespace Skill::Entity::Prop {

void Prop16SkillEntity::OnUse() {
  auto* bird = birdEntity.get();
  auto* rb = bird ? bird->Rigidbody() : nullptr;
  if (!rb) return;
  rb->setVelocity({0, rb->velocity().y});
}

}  // namespace Skill::Entity::Prop
