/*
 * Declares a prop that waits through the whole flight and acts at the bird's death. Its two
 * prefabs are loaded through Fields along with the base's.
 */
#pragma once
// A bomb: where the bird dies, a blast and its effect.
#include "Scripts/Prop/Entity/BirdPropEntity.h"

namespace Prop::Entity::Prop {

class BirdProp1Entity : public ::Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(BirdProp1Entity, "Prop.Entity.Prop.BirdProp1Entity")
 public:
  // Either prefab may be unset; OnBirdDeath then skips it and still ends the prop.
  engine::Ref<engine::GameObject> boomPrefab;
  engine::Ref<engine::GameObject> boomEffectPrefab;

  void Fields(engine::FieldVisitor& v) override;
  void OnBirdDeath() override;
  void OnLaunchStart() override {}
  void OnLaunchUpdate() override {}
  void OnLaunchEnd() override {}
  void OnMyCollisionEnter(const engine::Collision2D& col) override {}
  void OnLoad() override {}
  void OnUnload() override {}
};

}  // namespace Prop::Entity::Prop
