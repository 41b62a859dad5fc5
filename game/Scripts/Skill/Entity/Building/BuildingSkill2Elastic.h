#pragma once
// Whatever touches the building bounces straight back: its velocity is reversed. Every contact
// spends a use, the ground's included.
#include "Scripts/Skill/Entity/BuildingSkillEntity.h"

namespace Skill::Entity::Building {

class BuildingSkill2Elastic : public BuildingSkillEntity {
  ENGINE_CLASS(BuildingSkill2Elastic, "Skill.Entity.Building.BuildingSkill2Elastic")
 public:
  void OnMyCollisionEnter(const engine::Collision2D& contact);

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUse() override {}
};

}  // namespace Skill::Entity::Building
