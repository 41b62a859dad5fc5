#pragma once
// All in one: health as prop 2, double score as prop 3, growth as prop 7 (the prop stays) and
// one more skill use as prop 10.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp19Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp19Entity, "Prop.Entity.Prop.BirdProp19Entity")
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
