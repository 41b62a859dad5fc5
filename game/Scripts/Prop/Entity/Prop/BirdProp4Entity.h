#pragma once
// One more bird of the same kind at the end of the queue.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp4Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp4Entity, "Prop.Entity.Prop.BirdProp4Entity")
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
