#pragma once
// The waiting birds are gathered at the prop and scattered up to 5 units around it.
#include "Scripts/Skill/Entity/PropSkillEntity.h"

namespace Skill::Entity::Prop {

class Prop18SkillEntity : public ::Skill::Entity::PropSkillEntity {
  ENGINE_CLASS(Prop18SkillEntity, "Skill.Entity.Prop.Prop18SkillEntity")
 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Prop
