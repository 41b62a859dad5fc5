#pragma once
// A random throw: a body that is not a bird and that it touches gets a random kick, up to 10
// units per second on each axis, added to its velocity.
#include "engine/core/Component.h"

namespace Bullet::Entity::Bird {

class BorBoomEntity : public engine::Component {
  ENGINE_CLASS(BorBoomEntity, "Bullet.Entity.Bird.BorBoomEntity")
 public:
  static constexpr float kKick = 10;

  void OnCollisionEnter2D(const engine::Collision2D& col) override;
};

}  // namespace Bullet::Entity::Bird
