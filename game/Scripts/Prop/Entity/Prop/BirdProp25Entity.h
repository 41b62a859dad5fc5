/*
 * Declares a prop that changes the bird's body once, at launch. Nothing here stores the old mass,
 * and the bird's death only ends the prop.
 */
#pragma once
// The bird weighs 1000 from its launch.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp25Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp25Entity, "Prop.Entity.Prop.BirdProp25Entity")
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
