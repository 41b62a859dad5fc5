#pragma once
// The pig dissolves and reappears at the slingshot.
#include "Scripts/Skill/Entity/PigSkillEntity.h"

namespace Skill::Entity::Pig {

class PigSkill3MoveHome : public PigSkillEntity {
  ENGINE_CLASS(PigSkill3MoveHome, "Skill.Entity.Pig.PigSkill3MoveHome")
 public:
  float triggerDistance = 3;
  float moveTime = 0.3f;  // seconds to dissolve, and again to reappear

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void OnUse() override;

 private:
  engine::Routine MoveHome();
};

}  // namespace Skill::Entity::Pig
