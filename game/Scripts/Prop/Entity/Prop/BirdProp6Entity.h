#pragma once
// Up to ten boosted bounces: each contact adds 1.5 times its relative velocity to the bird's.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp6Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp6Entity, "Prop.Entity.Prop.BirdProp6Entity")
 public:
  float _jumpNumber = 10;  // bounces left

  void Fields(engine::FieldVisitor& v) override;
  void OnBirdDeath() override;
  void OnLaunchStart() override {}
  void OnLaunchUpdate() override {}
  void OnLaunchEnd() override {}
  void OnMyCollisionEnter(const engine::Collision2D& col) override;
  void OnLoad() override {}
  void OnUnload() override {}
};

}  // namespace Prop::Entity::Prop
