/*
 * Turns the bird towards the pig nearest to it on use. The velocity is replaced, not added to, so
 * earlier motion is lost: a pig straight to the right gives (40, 0).
 */
#include "Scripts/Skill/Entity/Prop/Prop21SkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Prop::Prop21SkillEntity);

namespace Skill::Entity::Prop {

void Prop21SkillEntity::OnUse() {
  auto* bird = birdEntity.get();
  if (!bird) return;
  const engine::Vector2 b = bird->transform()->position();
  auto* pig = NearestPig(b);
  auto* rb = bird->Rigidbody();
  if (!pig || !rb) return;
  rb->setVelocity(Direction(b, pig->transform()->position()) * kSpeed);
}

}  // namespace Skill::Entity::Prop
