#pragma once
// Double score from the launch until the bird dies.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp3Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp3Entity, "Prop.Entity.Prop.BirdProp3Entity")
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
