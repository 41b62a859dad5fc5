#pragma once
// The bird grows to 1.5 times its size over a second; the prop ends at once.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp7Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp7Entity, "Prop.Entity.Prop.BirdProp7Entity")
 public:
  void OnBirdDeath() override;
  void OnLaunchStart() override;
  void OnLaunchUpdate() override {}
  void OnLaunchEnd() override {}
  void OnMyCollisionEnter(const engine::Collision2D& col) override {}
  void OnLoad() override {}
  void OnUnload() override {}
};

}  // namespace Prop::Entity::Prop
