/*
 * Runs a two-phase bullet from Update: a timed wait, then a chase. The target is read anew each
 * frame from the level's asset manager, so a change of current bird redirects the bullet in
 * flight. Movement stays in the x-y plane and z is kept.
 */
#include "Scripts/Bullet/Entity/Bird/TraceBirdEntity.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Bullet::Entity::Bird {

using engine::Vector2;
using engine::Vector3;

void TraceBirdEntity::Update() {
  const float dt = engine::Time::deltaTime();
  // With time 3 and frames of 0.5 s, six frames wait and the seventh moves.
  if (_currentTime < time) {
    if (isRotate) transform()->Rotate(kSpinSpeed * dt);
    _currentTime += dt;
    return;
  }
  auto& level = Prop::Manager::LevelAssetManager::Instance;
  auto* bird = level ? level->currentBirdEntity.get() : nullptr;
  if (!bird) return;
  const Vector3 from = transform()->position(), to3 = bird->transform()->position();
  const Vector2 d{to3.x - from.x, to3.y - from.y};
  const float left = d.Magnitude();
  // Never past the bird: a step longer than the distance left would circle it for ever.
  const float step = std::min(speed * dt, left);
  const Vector2 move = d.Normalized() * step;
  transform()->setPosition({from.x + move.x, from.y + move.y, from.z});
  // At distance 0 there is no direction, so the last rotation stays. Otherwise the object's x axis
  // points at the bird.
  if (left > 0) transform()->setRotation(std::atan2(d.y, d.x) * 180.0f / 3.14159265f);
  const Vector3 at = transform()->position();
  // Measured after the move: from 0.25 away, a step of 0.1 leaves 0.15, which is under the limit.
  if (Vector2::Distance({at.x, at.y}, {to3.x, to3.y}) < kReachDistance) engine::Destroy(gameObject());
}

void TraceBirdEntity::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("time", time);
  v("speed", speed);
  v("isRotate", isRotate);
  v("_currentTime", _currentTime);
}

}  // namespace Bullet::Entity::Bird

ENGINE_REGISTER_CLASS(Bullet::Entity::Bird::TraceBirdEntity);
