#pragma once
// The building slows the flying bird, once per bird.
#include "Scripts/Skill/Entity/BuildingSkillEntity.h"
#include "engine/core/GameObject.h"

namespace Prop::Entity {
class BirdEntity;
}

namespace Skill::Entity::Building {

class BuildingSkill6SpeedDown : public BuildingSkillEntity {
  ENGINE_CLASS(BuildingSkill6SpeedDown, "Skill.Entity.Building.BuildingSkill6SpeedDown")
 public:
  float speed = 0.3f;  // fraction of the bird's velocity taken away (0..1)
  float triggerDistance = 3;
  engine::Ref<engine::GameObject> effectPrefab;              // may be absent
  engine::Ref<Prop::Entity::BirdEntity> currentTriggerBird;  // runtime: the last bird slowed

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void OnUse() override;

 private:
  engine::Routine SpeedDown();
};

}  // namespace Skill::Entity::Building
