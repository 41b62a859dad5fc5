/*
 * Runs the bird's contact rule first, then lowers the health of the touched object if it has a
 * BaseBody; other objects lose nothing.
 */
#include "Scripts/Bird/Entity/Bird/BigRedBirdEntity.h"

#include "engine/core/ClassRegistry.h"

namespace Prop::Entity::Bird {

void BigRedBirdEntity::OnMyCollisionEnter(const engine::Collision2D& col) {
  BirdContactRule(col);
  if (!col.gameObject) return;
  if (auto* body = col.gameObject->GetComponent<Level::Entity::Score::BaseBody>())
    body->ChangeHealth(-kTouchDamage, Level::Enum::DamageType::Default);
}

}  // namespace Prop::Entity::Bird

ENGINE_REGISTER_CLASS(Prop::Entity::Bird::BigRedBirdEntity);
