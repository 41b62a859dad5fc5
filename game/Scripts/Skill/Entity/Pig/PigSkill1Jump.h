#pragma once
// The pig jumps straight up when the flying bird comes near.
#include "Scripts/Skill/Entity/PigSkillEntity.h"

namespace Skill::Entity::Pig {

class PigSkill1Jump : public PigSkillEntity {
  ENGINE_CLASS(PigSkill1Jump, "Skill.Entity.Pig.PigSkill1Jump")
 public:
  float triggerDistance = 3;
  float jumpTime = 0.5f;  // seconds
  float jumpHeight = 3;   // units

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void OnUse() override;

 private:
  engine::Routine Jump();
};

}  // namespace Skill::Entity::Pig
