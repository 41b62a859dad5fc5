/*
 * Swaps the egg for its blast on a valid contact; the egg itself changes no health.
 */
#include "Scripts/Bullet/Entity/Bird/EggEntity.h"

#include "Scripts/Bullet/Entity/Bird/Touched.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/World.h"

namespace Bullet::Entity::Bird {

void EggEntity::OnCollisionEnter2D(const engine::Collision2D& col) {
  if (IsBird(col.gameObject) || !TouchedBody(col.gameObject)) return;
  // The blast takes the egg's position, with no rotation. Without a prefab the egg just
  // disappears.
  if (eggBoomPrefab) engine::Instantiate(eggBoomPrefab.get(), transform()->position(), 0.0f);
  engine::Destroy(gameObject());
}

void EggEntity::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("eggBoomPrefab", eggBoomPrefab);
}

}  // namespace Bullet::Entity::Bird

ENGINE_REGISTER_CLASS(Bullet::Entity::Bird::EggEntity);
