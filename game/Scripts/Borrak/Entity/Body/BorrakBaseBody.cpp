/*
 * Turns a lethal hit into a fall that comes before death. The health filter catches the hit and
 * starts the Dying coroutine; then either a collision with something other than a bird or the end
 * of the wait calls Death. `_isDying` lets the fall begin only once, and `_isDeath` keeps the two
 * endings from both calling Death.
 */
#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Body::BorrakBaseBody);

namespace Borrak::Entity::Body {

using Manager::BorrakBehaviorManager;
using Manager::BorrakManager;

void BorrakBaseBody::OnStart() {
  const auto* level = Level::Static::AreaStatic::currentLevel;
  if (level && level->level == 21) {
    maxHealth = kLevel21Health;
    currentHealth = kLevel21Health;
  }
}

float BorrakBaseBody::OnChangeHealthBeforeHandle(float value, Level::Enum::DamageType) {
  // During the fall every change counts as 0, healing included.
  if (_isDying) return 0;
  if (value < 0 && -value >= currentHealth) {
    _isDying = true;
    StartCoroutine(Dying());
    // Leaves exactly 1 health: at 30 health a change of -50 becomes -29. The character thus stays
    // above zero until Death is called.
    return -(currentHealth - 1);
  }
  return value;
}

void BorrakBaseBody::OnMyCollisionEnter(const engine::Collision2D& col) {
  if (_isDeath) return;
  // Speed doesn't matter here, so even a light touch ends the fall. A collision without a game
  // object counts as one with no bird.
  if (_isDying && !(col.gameObject && col.gameObject->GetComponent<Prop::Entity::BirdEntity>())) {
    _isDeath = true;
    Death();
    return;
  }
  const float s = col.relativeVelocity.Magnitude();
  // Slower contacts do no damage; from this speed on, damage grows in proportion to it.
  if (s < Prop::Entity::BirdEntity::kCollisionSpeed) return;
  // A bird touching the dying character gets here; the filter drops the change.
  ChangeHealth(-Prop::Entity::BirdEntity::kDamagePerSpeed * s, Level::Enum::DamageType::Default);
}

engine::Routine BorrakBaseBody::Dying() {
  if (BorrakManager* manager = BorrakManager::Instance) {
    manager->PlayOneShot(dyingSound);
    manager->ChangeSkin("BigEye");
  }
  if (BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance) {
    // Makes the tree's Enabled check fail from its next update.
    behaviors->enabled = false;
  }
  gameObject()->setLayer(0);
  if (BorrakManager* manager = BorrakManager::Instance) manager->OpenBorrakCollider();
  if (BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance) {
    // Emptying the queues drops what was waiting, and the mode None replaces the one that adds
    // waits and moves.
    behaviors->behaviorQueue = {};
    behaviors->predictionQueue = {};
    behaviors->immediateQueue = {};
    behaviors->assignBehaviorMode = Enum::AssignBehaviorMode::None;
  }
  if (engine::Rigidbody2D* rb = Rigidbody()) {
    // Gravity, no drag and a downward velocity replace the body's earlier motion, so the character
    // drops at once.
    rb->setGravityScale(1);
    rb->setDrag(0);
    rb->setVelocity({0, -3});
  }
  co_await engine::WaitForSeconds(kDyingSeconds);
  // A collision may have ended the fall during the wait; without this test Death would be called
  // twice.
  if (!_isDeath) {
    _isDeath = true;
    Death();
  }
}

void BorrakBaseBody::Fields(engine::FieldVisitor& v) {
  BaseBody::Fields(v);
  v("dyingSound", dyingSound);
}

}  // namespace Borrak::Entity::Body
