#pragma once
// The pig homes in on the current bird for a while, without gravity.
#include "Scripts/Skill/Entity/PigSkillEntity.h"

namespace Skill::Entity::Pig {

class PigSkill8Trace : public PigSkillEntity {
  ENGINE_CLASS(PigSkill8Trace, "Skill.Entity.Pig.PigSkill8Trace")
 public:
  float maxTraceTime = 3;  // seconds of tracing over the skill's whole life
  float speed = 3;         // units per second
  float triggerDistance = 10;
  bool trackRotation = true;
  float _currentTime = 0;  // runtime: seconds traced so far, never reset

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void OnUse() override;

 private:
  engine::Routine Trace();
};

}  // namespace Skill::Entity::Pig
