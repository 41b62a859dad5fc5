/*
 * Applies the dash as a single change of velocity at the moment of use; nothing here ends it or
 * turns the trail off again.
 */
#include "Scripts/Skill/Entity/Bird/YellowBirdSkillEntity.h"

#include "Scripts/Bird/Entity/Bird/YellowBirdEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TrailRenderer.h"

namespace Skill::Entity::Bird {

void YellowBirdSkillEntity::OnUse() {
  auto* bird = dynamic_cast<Prop::Entity::Bird::YellowBirdEntity*>(birdEntity.get());
  if (!bird) return;
  SetBirdSprite(useSkillImg);
  if (auto* trail = bird->gameObject()->GetComponent<engine::TrailRenderer>()) trail->setEnabled(true);
  if (auto* rb = bird->Rigidbody()) {
    engine::Vector2 v = rb->velocity();
    // Adds to the current speed instead of replacing it: at (6, 8) with a bird speed of 10 it adds
    // (12, 16), giving (18, 24).
    rb->setVelocity(v + v.Normalized() * (bird->speed * kDashFactor));
  }
}

void YellowBirdSkillEntity::Fields(engine::FieldVisitor& v) {
  BirdSkillEntity::Fields(v);
  v("useSkillImg", useSkillImg);
}

}  // namespace Skill::Entity::Bird

ENGINE_REGISTER_CLASS(Skill::Entity::Bird::YellowBirdSkillEntity);
