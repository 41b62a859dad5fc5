/*
 * Declares a prop whose effect is a single change at launch. It keeps no state of its own, so it
 * adds no fields to those the base lists.
 */
#pragma once
// Twice the launch speed.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp12Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp12Entity, "Prop.Entity.Prop.BirdProp12Entity")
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
