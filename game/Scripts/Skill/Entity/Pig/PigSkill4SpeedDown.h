#pragma once
// The pig slows the flying bird, once per bird.
#include "Scripts/Skill/Entity/PigSkillEntity.h"
#include "engine/core/GameObject.h"

namespace Prop::Entity {
class BirdEntity;
}

namespace Skill::Entity::Pig {

class PigSkill4SpeedDown : public PigSkillEntity {
  ENGINE_CLASS(PigSkill4SpeedDown, "Skill.Entity.Pig.PigSkill4SpeedDown")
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

}  // namespace Skill::Entity::Pig
