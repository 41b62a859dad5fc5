#pragma once
// A damaging bullet: a body that is not a bird and that it touches loses `damage`, and the
// bullet is gone when `isDestroy` says so. Shapes without a body neither take damage nor stop it.
#include "engine/core/Component.h"

namespace Bullet::Entity::Bird {

class DamageEntity : public engine::Component {
  ENGINE_CLASS(DamageEntity, "Bullet.Entity.Bird.DamageEntity")
 public:
  float damage = 20;
  bool isDestroy = true;

  void OnCollisionEnter2D(const engine::Collision2D& col) override;
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Bullet::Entity::Bird
