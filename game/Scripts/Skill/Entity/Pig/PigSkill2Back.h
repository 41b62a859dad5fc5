#pragma once
// The pig steps back, away from the side the flying bird comes from.
#include "Scripts/Skill/Entity/PigSkillEntity.h"

namespace Skill::Entity::Pig {

class PigSkill2Back : public PigSkillEntity {
  ENGINE_CLASS(PigSkill2Back, "Skill.Entity.Pig.PigSkill2Back")
 public:
  float triggerDistance = 3;
  float backTime = 0.5f;   // seconds
  float backDistance = 2;  // units

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void OnUse() override;

 private:
  engine::Routine Back();
};

}  // namespace Skill::Entity::Pig
