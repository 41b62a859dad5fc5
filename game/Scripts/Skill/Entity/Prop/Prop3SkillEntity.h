#pragma once
// Prop 3's skill: nothing of its own; a use only spends a count, sounds and cools down.
#include "Scripts/Skill/Entity/PropSkillEntity.h"

namespace Skill::Entity::Prop {

class Prop3SkillEntity : public ::Skill::Entity::PropSkillEntity {
  ENGINE_CLASS(Prop3SkillEntity, "Skill.Entity.Prop.Prop3SkillEntity")
 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Prop
