/*
 * Plays the skill as one timed routine: inflate, shrink, leave, die, 3.5 seconds in all by its
 * waits. The bird can vanish during a wait, so the handle is tested again after each one before
 * the bird is touched.
 */
#include "Scripts/Skill/Entity/Bird/OrangeBirdSkillEntity.h"

#include "Scripts/Bird/Entity/Bird/OrangeBirdEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenShortcuts.h"

namespace Skill::Entity::Bird {

void OrangeBirdSkillEntity::OnUse() { StartCoroutine(Skill()); }

engine::Routine OrangeBirdSkillEntity::Skill() {
  // A handle: the bird may die while the sequence waits.
  engine::Ref<Prop::Entity::Bird::OrangeBirdEntity> entity =
      dynamic_cast<Prop::Entity::Bird::OrangeBirdEntity*>(birdEntity.get());
  if (!entity) co_return;
  SetBirdSprite(useSkillImg);
  SpawnAtBird(boomEffectPrefab);
  entity->isBig = true;
  if (auto* big = entity->bigCollider.get()) big->setEnabled(true);
  // Keeps the direction and drops the speed to 1: (6, 8) becomes (0.6, 0.8).
  if (auto* rb = entity->Rigidbody()) rb->setVelocity(rb->velocity().Normalized());
  co_await engine::WaitForSeconds(kBigTime);

  if (!entity) {
    co_await engine::WaitForSeconds(kLeaveTime);
  } else {
    SpawnAtBird(boomEffectPrefab);
    // Gravity isn't turned back on in this routine, so it doesn't slow the upward exit set below.
    if (auto* rb = entity->Rigidbody()) rb->setGravityScale(0);
    engine::DoPunchPosition(entity->transform(), {3, 3, 0}, kShrinkTime, 20, 0.1f, false);
    engine::DoScale(entity->transform(), {0.5f, 0.5f, 0.5f}, kShrinkTime);
    co_await engine::WaitForSeconds(kShrinkTime);
    // A bird lost while shrinking skips the exit, but the routine still waits out the leave time.
    if (entity) {
      if (auto* rb = entity->Rigidbody())
        rb->setVelocity({engine::Random::Range(-kLeaveSideways, kLeaveSideways), kLeaveSpeed});
      engine::DoScale(entity->transform(), {0.2f, 0.2f, 0.2f}, kLeaveTime);
    }
    co_await engine::WaitForSeconds(kLeaveTime);
  }
  // The bird is ended here only if nothing else ended it first.
  if (entity) entity->Death();
}

void OrangeBirdSkillEntity::Fields(engine::FieldVisitor& v) {
  BirdSkillEntity::Fields(v);
  v("useSkillImg", useSkillImg);
  v("boomEffectPrefab", boomEffectPrefab);
}

}  // namespace Skill::Entity::Bird

ENGINE_REGISTER_CLASS(Skill::Entity::Bird::OrangeBirdSkillEntity);
