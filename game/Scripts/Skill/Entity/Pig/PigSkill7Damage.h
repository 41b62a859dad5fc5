#pragma once
// The pig hurts the flying bird.
#include "Scripts/Skill/Entity/PigSkillEntity.h"
#include "engine/core/GameObject.h"

namespace Skill::Entity::Pig {

class PigSkill7Damage : public PigSkillEntity {
  ENGINE_CLASS(PigSkill7Damage, "Skill.Entity.Pig.PigSkill7Damage")
 public:
  float triggerDistance = 3;
  float damageValue = 100;
  engine::Ref<engine::GameObject> effectPrefab;  // may be absent, spawned on the bird

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void OnUse() override;

 private:
  engine::Routine Damage();
};

}  // namespace Skill::Entity::Pig
