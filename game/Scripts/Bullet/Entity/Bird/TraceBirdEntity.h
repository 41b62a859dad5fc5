#pragma once
// A homing bullet: it waits `time` seconds where it was made (spinning two turns a second when
// `isRotate` is set), then flies at `speed` to the level's current bird, whatever that bird is
// doing, facing it, and is gone once within 0.2 of it. With no current bird it waits where it is.
#include "engine/core/Component.h"

namespace Bullet::Entity::Bird {

class TraceBirdEntity : public engine::Component {
  ENGINE_CLASS(TraceBirdEntity, "Bullet.Entity.Bird.TraceBirdEntity")
 public:
  static constexpr float kSpinSpeed = 720;  // degrees per second while waiting
  static constexpr float kReachDistance = 0.2f;

  float time = 3;   // seconds before homing
  float speed = 5;  // units per second
  bool isRotate = true;
  float _currentTime = 0;

  void Update() override;
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Bullet::Entity::Bird
