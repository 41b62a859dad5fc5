#pragma once
// Dissolves the bird onto the first pig within 3 units (in pig-list order) and deals 500 when
// the bird then touches that pig.
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "engine/core/Routine.h"

namespace Pig::Entity {
class PigEntity;
}

namespace Prop::Entity::Prop {

class BirdProp5Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp5Entity, "Prop.Entity.Prop.BirdProp5Entity")
 public:
  static constexpr float kReach = 3;
  static constexpr float kDamage = 500;

  engine::Ref<::Pig::Entity::PigEntity> _targetPig;
  bool _flag = false;  // the effect has started

  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine Effect();

 public:
  void OnBirdDeath() override;
  void OnLaunchStart() override {}
  void OnLaunchUpdate() override;
  void OnLaunchEnd() override {}
  void OnMyCollisionEnter(const engine::Collision2D& col) override;
  void OnLoad() override {}
  void OnUnload() override {}
};

}  // namespace Prop::Entity::Prop
