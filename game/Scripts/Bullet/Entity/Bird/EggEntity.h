#pragma once
// An egg: on touching a body that is not a bird it bursts into its blast and is gone; the
// ground, other shapes without a body and birds leave it as it is.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Bullet::Entity::Bird {

class EggEntity : public engine::Component {
  ENGINE_CLASS(EggEntity, "Bullet.Entity.Bird.EggEntity")
 public:
  engine::Ref<engine::GameObject> eggBoomPrefab;  // the egg's blast

  void OnCollisionEnter2D(const engine::Collision2D& col) override;
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Bullet::Entity::Bird
