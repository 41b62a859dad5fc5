#pragma once
// The plain prop: a sound at launch; it acts only through the skill its number names.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdPropDefaultEntity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdPropDefaultEntity, "Prop.Entity.Prop.BirdPropDefaultEntity")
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
