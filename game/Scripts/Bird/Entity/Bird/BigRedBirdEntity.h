#pragma once
// The big red bird: besides its own contact rule it costs every body it touches 100 health,
// in every state and whatever the contact's speed.
#include "Scripts/Bird/Entity/Bird/DefaultBirdEntity.h"

namespace Prop::Entity::Bird {

class BigRedBirdEntity : public DefaultBirdEntity {
  ENGINE_CLASS(BigRedBirdEntity, "Prop.Entity.Bird.BigRedBirdEntity")
 public:
  static constexpr float kTouchDamage = 100;

 protected:
  void OnMyCollisionEnter(const engine::Collision2D& col) override;
};

}  // namespace Prop::Entity::Bird
