/*
 * Declares a prop that acts at launch and at the bird's death. The base leaves seven hooks pure,
 * so the five unused ones get empty bodies here.
 */
#pragma once
// One more use of the bird's own skill.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp10Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp10Entity, "Prop.Entity.Prop.BirdProp10Entity")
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
