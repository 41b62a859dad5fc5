#pragma once
// The building homes in on the current bird for a while, without gravity.
#include "Scripts/Skill/Entity/BuildingSkillEntity.h"

namespace Skill::Entity::Building {

class BuildingSkill3Trace : public BuildingSkillEntity {
  ENGINE_CLASS(BuildingSkill3Trace, "Skill.Entity.Building.BuildingSkill3Trace")
 public:
  float maxTraceTime = 3;  // seconds of tracing over the skill's whole life
  float speed = 3;         // units per second
  float triggerDistance = 3;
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

}  // namespace Skill::Entity::Building
