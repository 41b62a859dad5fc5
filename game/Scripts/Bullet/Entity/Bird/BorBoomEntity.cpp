/*
 * Pushes bodies about on contact without changing their health.
 */
#include "Scripts/Bullet/Entity/Bird/BorBoomEntity.h"

#include "Scripts/Bullet/Entity/Bird/Touched.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"

namespace Bullet::Entity::Bird {

void BorBoomEntity::OnCollisionEnter2D(const engine::Collision2D& col) {
  if (IsBird(col.gameObject) || !TouchedBody(col.gameObject)) return;
  auto* rb = col.gameObject->GetComponent<engine::Rigidbody2D>();
  if (!rb) return;
  const float x = engine::Random::Range(-kKick, kKick);
  const float y = engine::Random::Range(-kKick, kKick);
  // The kick adds to the present motion: a body moving at (3, 0) that draws (-5, 4) leaves at (-2,
  // 4).
  rb->setVelocity(rb->velocity() + engine::Vector2{x, y});
}

}  // namespace Bullet::Entity::Bird

ENGINE_REGISTER_CLASS(Bullet::Entity::Bird::BorBoomEntity);
