#pragma once
// In flight, every half second, 50 damage to each wooden building within 5 units.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp17Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp17Entity, "Prop.Entity.Prop.BirdProp17Entity")
 public:
  static constexpr float kPulse = 0.5f;
  static constexpr float kReach = 5;
  static constexpr float kDamage = 50;

  engine::Ref<engine::GameObject> effectPrefab;
  float _currentTime = 0;  // seconds since the last pulse

  void Fields(engine::FieldVisitor& v) override;
  void OnBirdDeath() override;
  void OnLaunchStart() override;
  void OnLaunchUpdate() override;
  void OnLaunchEnd() override {}
  void OnMyCollisionEnter(const engine::Collision2D& col) override {}
  void OnLoad() override {}
  void OnUnload() override {}
};

}  // namespace Prop::Entity::Prop
