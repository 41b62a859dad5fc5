#pragma once
// Prop 1's skill: nothing of its own; a use only spends a count, sounds and cools down.
#include "Scripts/Skill/Entity/PropSkillEntity.h"

namespace Skill::Entity::Prop {

class Prop1SkillEntity : public ::Skill::Entity::PropSkillEntity {
  ENGINE_CLASS(Prop1SkillEntity, "Skill.Entity.Prop.Prop1SkillEntity")
 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Prop
