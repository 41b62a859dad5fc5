#include "Scripts/Skill/Entity/SkillSteps.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenBody.h"

namespace Skill::Entity {

Prop::Entity::BirdEntity* CurrentBird() {
  auto& level = Prop::Manager::LevelAssetManager::Instance;
  return level ? level->currentBirdEntity.get() : nullptr;
}

void SpawnEffect(engine::GameObject* effect, engine::Vector3 at) {
  if (effect) engine::Instantiate(effect, at, 0.0f);
}

void SlowBirdOnce(engine::Ref<Prop::Entity::BirdEntity>& lastBird, bool ownerPresent, float fraction,
                  engine::GameObject* effect) {
  if (Prop::Entity::BirdEntity* bird = CurrentBird(); bird && ownerPresent) {
    if (lastBird.get() == bird) return;
    lastBird = bird;
  }
  Prop::Entity::BirdEntity* bird = lastBird.get();
  if (!bird) return;
  if (engine::Rigidbody2D* rb = bird->Rigidbody()) {
    const engine::Vector2 v = rb->velocity();
    rb->setVelocity(v - v * fraction);
  }
  SpawnEffect(effect, bird->transform()->position());
}

engine::Routine TraceCurrentBird(engine::Ref<Level::Entity::Score::BaseBody> body, float* tracedTime,
                                 float maxTraceTime, float speed, bool trackRotation) {
  engine::Tween move;
  float pending = 0;     // frame time that no physics step has carried out yet
  float lastFixed = -1;  // the physics clock when the last move was given
  for (;;) {
    Prop::Entity::BirdEntity* bird = CurrentBird();
    if (!bird || !body) break;
    engine::Rigidbody2D* rb = body->Rigidbody();
    if (!rb) break;
    const float dt = engine::Time::deltaTime();
    rb->setGravityScale(0);
    *tracedTime += dt;
    if (*tracedTime >= maxTraceTime) break;
    if (trackRotation) rb->setRotation(rb->rotation() + 360 * dt);
    // Each frame a fresh move towards where the bird is now. A frame without a physics step
    // leaves its share to the next move, so the body keeps `speed` whatever the two rates.
    const float fixedNow = engine::Time::fixedTime();
    if (fixedNow != lastFixed) pending = 0;
    lastFixed = fixedNow;
    pending += dt;
    if (move.IsActive()) move.Kill();
    const engine::Vector3 from = body->transform()->position(), to = bird->transform()->position();
    const engine::Vector2 dir = engine::Vector2{to.x - from.x, to.y - from.y}.Normalized();
    move = engine::DoMove(rb, rb->position() + dir * (speed * pending), pending).SetEase(engine::Ease::Linear);
    co_await engine::NextFrame();
  }
  if (move.IsActive()) move.Kill();
  if (body)
    if (engine::Rigidbody2D* rb = body->Rigidbody()) rb->setGravityScale(1);
  co_await engine::NextFrame();
}

}  // namespace Skill::Entity
