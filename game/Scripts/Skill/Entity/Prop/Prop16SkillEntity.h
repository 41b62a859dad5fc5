#pragma once
// The bird stops moving sideways: its horizontal speed becomes 0.
#include "Scripts/Skill/Entity/PropSkillEntity.h"

namespace Skill::Entity::Prop {

class Prop16SkillEntity : public ::Skill::Entity::PropSkillEntity {
  ENGINE_CLASS(Prop16SkillEntity, "Skill.Entity.Prop.Prop16SkillEntity")
 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Prop
