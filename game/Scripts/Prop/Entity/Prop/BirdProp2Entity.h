/*
 * Declares a prop that acts once at launch and then rides along until the bird dies. The change is
 * made on the bird itself, so the prop stores nothing.
 */
#pragma once
// Ten times the bird's health at launch.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp2Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp2Entity, "Prop.Entity.Prop.BirdProp2Entity")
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
