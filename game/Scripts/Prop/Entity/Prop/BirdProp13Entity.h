#pragma once
// A pull range 1.5 times as long while the prop is on the slingshot; the launch uses it.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp13Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp13Entity, "Prop.Entity.Prop.BirdProp13Entity")
 public:
  static constexpr float kRangeFactor = 1.5f;

  float _tempBirdSlingshotMaxDistance = 0;  // the range before the prop enlarged it

  void Fields(engine::FieldVisitor& v) override;
  void OnBirdDeath() override;
  void OnLaunchStart() override;
  void OnLaunchUpdate() override {}
  void OnLaunchEnd() override {}
  void OnMyCollisionEnter(const engine::Collision2D& col) override {}
  void OnLoad() override;
  void OnUnload() override;
};

}  // namespace Prop::Entity::Prop
