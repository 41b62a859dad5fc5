#pragma once
// Two props drawn at random from every prop template join the level's props.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp23Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp23Entity, "Prop.Entity.Prop.BirdProp23Entity")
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
