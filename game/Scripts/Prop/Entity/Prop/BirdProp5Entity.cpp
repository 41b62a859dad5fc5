/*
 * Moves the bird onto a nearby pig in mid-flight and hurts that pig on contact. OnLaunchUpdate
 * looks for a pig in reach, stores it and starts Effect, which runs on over later frames. The
 * stored pig then decides where the bird reappears and which contact does damage.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp5Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp5Entity);

namespace Prop::Entity::Prop {

void BirdProp5Entity::OnBirdDeath() { Death(); }

void BirdProp5Entity::OnLaunchUpdate() {
  if (_flag) return;
  auto* bird = birdEntity.get();
  auto* level = ::Prop::Manager::LevelAssetManager::Instance.get();
  if (!bird || !level) return;
  const engine::Vector2 b = bird->transform()->position();
  for (const auto& entry : level->pigList) {
    auto* pig = entry.get();
    if (!pig) continue;
    if (engine::Vector2::Distance(b, pig->transform()->position()) <= kReach) {
      _targetPig = pig;
      // Set as the coroutine starts, so later frames neither search again nor start a second one.
      _flag = true;
      StartCoroutine(Effect());
      return;
    }
  }
}

engine::Routine BirdProp5Entity::Effect() {
  PlayDefaultSound();
  // Held as a Ref because the bird may be destroyed during the waits; it is tested again after
  // each one.
  engine::Ref<::Prop::Entity::BirdEntity> bird = birdEntity.get();
  if (!bird) co_return;
  // Stays true for the whole sequence, about 2 seconds, and is cleared at the end.
  bird->isEffect = true;
  auto* rb = bird->Rigidbody();
  // Read before the body turns static, which stops its motion; the flight later resumes with this
  // velocity.
  const engine::Vector2 velocity = rb ? rb->velocity() : engine::Vector2{};
  if (rb) rb->setBodyType(engine::RigidbodyType2D::Static);
  auto* ownSprite = GetComponent<engine::SpriteRenderer>();
  if (ownSprite) engine::DoFloat(ownSprite, "_DissolveValue", 1, 1.0f);
  if (auto* s = bird->SpriteRenderer()) engine::DoFloat(s, "_DissolveValue", 1, 1.0f);
  // The dissolve takes 1 second, so the bird stays fully dissolved for another half second.
  co_await engine::WaitForSeconds(1.5f);

  if (!bird) co_return;
  // If the pig has gone by now, the bird reappears where it vanished.
  if (auto* pig = _targetPig.get()) bird->transform()->setPosition(pig->transform()->position());
  if (ownSprite) engine::DoFloat(ownSprite, "_DissolveValue", 0, 0.5f);
  if (auto* s = bird->SpriteRenderer()) engine::DoFloat(s, "_DissolveValue", 0, 0.5f);
  co_await engine::WaitForSeconds(0.5f);

  if (!bird) co_return;
  if (auto* body = bird->Rigidbody()) {
    // The body must be dynamic again before it can take up the saved velocity.
    body->setBodyType(engine::RigidbodyType2D::Dynamic);
    body->setVelocity(velocity);
  }
  bird->isEffect = false;
}

void BirdProp5Entity::OnMyCollisionEnter(const engine::Collision2D& col) {
  auto* target = _targetPig.get();
  if (!target || !col.gameObject) return;
  // Contacts with other pigs do nothing.
  if (col.gameObject->GetComponent<::Pig::Entity::PigEntity>() == target) target->ChangeHealth(-kDamage);
}

void BirdProp5Entity::Fields(engine::FieldVisitor& v) {
  BirdPropEntity::Fields(v);
  v("_targetPig", _targetPig);
  v("_flag", _flag);
}

}  // namespace Prop::Entity::Prop
