#pragma once
// A blast: every body whose collider enters its trigger takes 500 explosion damage (birds are
// not spared; explosion-proof buildings take nothing). The blast's template decides how long it
// lasts.
#include "engine/core/Component.h"

namespace Bullet::Entity::Bird {

class BoomEntity : public engine::Component {
  ENGINE_CLASS(BoomEntity, "Bullet.Entity.Bird.BoomEntity")
 public:
  static constexpr float kDamage = 500;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Bullet::Entity::Bird
