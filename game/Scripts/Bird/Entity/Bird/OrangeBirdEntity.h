#pragma once
// The orange bird. Its skill inflates it: the second circle collider of its object comes on,
// and from then on a contact in flight costs it nothing and hurts nothing but pushes the touched
// body away with a force of 5000; health changes from skills and projectiles still count, but
// leave the inflated picture in place.
#include "Scripts/Bird/Entity/Bird/DefaultBirdEntity.h"

namespace engine {
class CircleCollider2D;
}

namespace Prop::Entity::Bird {

class OrangeBirdEntity : public DefaultBirdEntity {
  ENGINE_CLASS(OrangeBirdEntity, "Prop.Entity.Bird.OrangeBirdEntity")
 public:
  static constexpr float kPushForce = 5000;

  engine::Ref<engine::CircleCollider2D> bigCollider;  // the object's second circle collider
  bool isBig = false;                                 // inflated by the skill

  void ChangeHealth(float value, Level::Enum::DamageType damageType = Level::Enum::DamageType::Default) override;
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override;
  void OnMyCollisionEnter(const engine::Collision2D& col) override;
};

}  // namespace Prop::Entity::Bird
