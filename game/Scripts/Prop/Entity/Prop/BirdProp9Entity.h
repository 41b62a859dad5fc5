#pragma once
// 500 damage to stone and 200 to metal buildings the bird touches.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp9Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp9Entity, "Prop.Entity.Prop.BirdProp9Entity")
 public:
  void OnBirdDeath() override;
  void OnLaunchStart() override {}
  void OnLaunchUpdate() override {}
  void OnLaunchEnd() override {}
  void OnMyCollisionEnter(const engine::Collision2D& col) override;
  void OnLoad() override {}
  void OnUnload() override {}
};

}  // namespace Prop::Entity::Prop
