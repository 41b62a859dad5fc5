#pragma once
// Prop 2's skill: nothing of its own; a use only spends a count, sounds and cools down.
#include "Scripts/Skill/Entity/PropSkillEntity.h"

namespace Skill::Entity::Prop {

class Prop2SkillEntity : public ::Skill::Entity::PropSkillEntity {
  ENGINE_CLASS(Prop2SkillEntity, "Skill.Entity.Prop.Prop2SkillEntity")
 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Prop
