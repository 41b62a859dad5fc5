/*
 * Answers a trigger entry with one health loss.
 */
#include "Scripts/Bullet/Entity/Bird/BoomEntity.h"

#include "Scripts/Bullet/Entity/Bird/Touched.h"
#include "engine/core/ClassRegistry.h"

namespace Bullet::Entity::Bird {

void BoomEntity::OnTriggerEnter2D(engine::Collider2D* other) {
  // The Explosion type is what lets an explosion-proof building turn this loss into 0.
  if (auto* body = TouchedBody(other)) body->ChangeHealth(-kDamage, Level::Enum::DamageType::Explosion);
}

}  // namespace Bullet::Entity::Bird

ENGINE_REGISTER_CLASS(Bullet::Entity::Bird::BoomEntity);
