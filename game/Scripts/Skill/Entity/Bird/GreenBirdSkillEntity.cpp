/*
 * Runs the skill as a two-phase routine that advances once per frame: a spin nearly on the spot,
 * then a push back along x. Both phases add up frame time and stop as soon as the handle finds the
 * bird gone, so the closing steps check it again.
 */
#include "Scripts/Skill/Entity/Bird/GreenBirdSkillEntity.h"

#include "Scripts/Bird/Entity/Bird/GreenBirdEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Skill::Entity::Bird {

using engine::Vector2;

void GreenBirdSkillEntity::OnUse() { StartCoroutine(Skill()); }

engine::Routine GreenBirdSkillEntity::Skill() {
  // A handle: the bird may die while the sequence waits.
  engine::Ref<Prop::Entity::Bird::GreenBirdEntity> entity =
      dynamic_cast<Prop::Entity::Bird::GreenBirdEntity*>(birdEntity.get());
  if (!entity || !entity->Rigidbody()) co_return;
  SetBirdSprite(useSkillImg);
  if (auto* r = entity->SpriteRenderer()) r->flipX = !r->flipX;
  engine::Rigidbody2D* rb = entity->Rigidbody();
  // The reversed unit direction of flight, kept for the return: a velocity of (6, 8) gives (-0.6,
  // -0.8), of which only x is used later.
  const Vector2 velocityNormalized = rb->velocity().Normalized() * -1.0f;
  rb->setVelocity(rb->velocity() * kSlowDown);
  rb->setGravityScale(0);
  float currentTime = 0;

  // Spin where it hangs; the first step is in the frame of the use.
  while (entity) {
    const float dt = engine::Time::deltaTime();
    entity->transform()->Rotate(kSpinSpeed * dt);
    currentTime += dt;
    if (currentTime >= _rotateTime) break;
    co_await engine::NextFrame();
  }
  // Reached with no wait after the spin, so the return's first step runs in the same frame as the
  // spin's last.
  if (entity) entity->currentHealth = entity->maxHealth;
  currentTime = 0;

  // Back the way it came.
  while (entity) {
    const float dt = engine::Time::deltaTime();
    if (auto* body = entity->Rigidbody()) {
      body->setGravityScale(kBackGravity);
      entity->transform()->Rotate(kSpinSpeed * dt);
      Vector2 v = body->velocity();
      // An acceleration, scaled by dt: with x at -0.6 and a speed of 10 it adds -18 units per
      // second each second.
      v.x += velocityNormalized.x * entity->speed * dt * kBackPush;
      body->setVelocity(v);
    }
    currentTime += dt;
    if (currentTime > _backTime) break;
    co_await engine::NextFrame();
  }
  if (entity)
    if (auto* body = entity->Rigidbody()) body->setGravityScale(1);
}

void GreenBirdSkillEntity::Fields(engine::FieldVisitor& v) {
  BirdSkillEntity::Fields(v);
  v("useSkillImg", useSkillImg);
}

}  // namespace Skill::Entity::Bird

ENGINE_REGISTER_CLASS(Skill::Entity::Bird::GreenBirdSkillEntity);
