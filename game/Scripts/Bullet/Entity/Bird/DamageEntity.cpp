/*
 * Turns a contact into a health loss, then removes the bullet if it is single-use.
 */
#include "Scripts/Bullet/Entity/Bird/DamageEntity.h"

#include "Scripts/Bullet/Entity/Bird/Touched.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/World.h"

namespace Bullet::Entity::Bird {

void DamageEntity::OnCollisionEnter2D(const engine::Collision2D& col) {
  if (IsBird(col.gameObject)) return;
  auto* body = TouchedBody(col.gameObject);
  if (!body) return;
  body->ChangeHealth(-damage, Level::Enum::DamageType::Default);
  // Reached only after a body was hit; with isDestroy false the bullet stays and can hurt further
  // bodies.
  if (isDestroy) engine::Destroy(gameObject());
}

void DamageEntity::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("damage", damage);
  v("isDestroy", isDestroy);
}

}  // namespace Bullet::Entity::Bird

ENGINE_REGISTER_CLASS(Bullet::Entity::Bird::DamageEntity);
