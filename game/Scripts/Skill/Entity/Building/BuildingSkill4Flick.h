#pragma once
// Whatever body touches the building is flung away from its centre at a set speed. Every contact
// spends a use, the ground's included.
#include "Scripts/Skill/Entity/BuildingSkillEntity.h"

namespace Skill::Entity::Building {

class BuildingSkill4Flick : public BuildingSkillEntity {
  ENGINE_CLASS(BuildingSkill4Flick, "Skill.Entity.Building.BuildingSkill4Flick")
 public:
  float power = 10;  // speed given to what touched the building

  void OnMyCollisionEnter(const engine::Collision2D& contact);
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUse() override {}
};

}  // namespace Skill::Entity::Building
