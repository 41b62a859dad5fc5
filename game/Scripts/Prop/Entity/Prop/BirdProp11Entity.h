/*
 * Declares a prop that works through contacts and needs nothing at launch. The empty bodies answer
 * hooks that the base leaves pure; without them the class would be abstract.
 */
#pragma once
// 500 damage to each pig the bird touches.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp11Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp11Entity, "Prop.Entity.Prop.BirdProp11Entity")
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
