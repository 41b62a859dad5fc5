#pragma once
// A bubble: a pig, or a building that doesn't fly, whose collider enters its trigger and that
// carries a buff handler gets the gravity-inversion buff. Everything else is left as it is.
#include "engine/core/Component.h"

namespace Bullet::Entity::Bird {

class PinkBoomEntity : public engine::Component {
  ENGINE_CLASS(PinkBoomEntity, "Bullet.Entity.Bird.PinkBoomEntity")
 public:
  static constexpr int kGravityInversionBuff = 7;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Bullet::Entity::Bird
