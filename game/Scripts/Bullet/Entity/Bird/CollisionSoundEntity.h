#pragma once
// Plays its sound when the projectile touches a body that is not a bird.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

namespace Bullet::Entity::Bird {

class CollisionSoundEntity : public engine::Component {
  ENGINE_CLASS(CollisionSoundEntity, "Bullet.Entity.Bird.CollisionSoundEntity")
 public:
  std::shared_ptr<engine::AudioClip> sound;

  void OnCollisionEnter2D(const engine::Collision2D& col) override;
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Bullet::Entity::Bird
