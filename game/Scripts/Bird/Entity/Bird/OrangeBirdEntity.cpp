/*
 * Switches the bird between the ordinary contact rule and a pushing one by the isBig flag. The
 * collider is looked up once on awakening, while health changes and contacts read the flag on each
 * call, so inflation takes effect from the next of either.
 */
#include "Scripts/Bird/Entity/Bird/OrangeBirdEntity.h"

#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Prop::Entity::Bird {

void OrangeBirdEntity::OnAwake() {
  DefaultBirdEntity::OnAwake();
  auto circles = gameObject()->GetComponents<engine::CircleCollider2D>();
  // The choice goes by position in the component list, so the order of the circle colliders on the
  // object matters; with fewer than two the field stays null and only an error is logged.
  bigCollider = circles.size() >= 2 ? circles[1] : nullptr;
  if (!bigCollider) Util::Debug::LogError(gameObject()->name + ": 橙色鸟缺少第二个圆形碰撞体(膨胀时使用)");
}

void OrangeBirdEntity::ChangeHealth(float value, Level::Enum::DamageType damageType) {
  ApplyHealthChange(value, damageType, !isBig);
}

void OrangeBirdEntity::OnMyCollisionEnter(const engine::Collision2D& col) {
  if (!isBig) {
    BirdContactRule(col);
    return;
  }
  if (stateType != Prop::Enum::BirdState::Launch) return;
  isCollision = true;
  if (auto* p = prop.get()) p->OnMyCollisionEnter(col);
  Level::Static::EffectSound::Play(collisionSoundList);
  if (!col.gameObject || !col.gameObject->GetComponent<Level::Entity::Score::BaseBody>()) return;
  auto* rb = col.gameObject->GetComponent<engine::Rigidbody2D>();
  if (!rb) return;
  engine::Vector3 from = transform()->position(), to = col.gameObject->transform()->position();
  engine::Vector2 away = engine::Vector2{to.x - from.x, to.y - from.y}.Normalized();
  rb->AddForce(away * kPushForce, engine::ForceMode2D::Force);
}

void OrangeBirdEntity::Fields(engine::FieldVisitor& v) {
  DefaultBirdEntity::Fields(v);
  v("bigCollider", bigCollider);
  v("isBig", isBig);
}

}  // namespace Prop::Entity::Bird

ENGINE_REGISTER_CLASS(Prop::Entity::Bird::OrangeBirdEntity);
