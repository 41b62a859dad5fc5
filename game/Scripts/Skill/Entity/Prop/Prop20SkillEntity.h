#pragma once
// Time stands still while the skill is on. The menu's closing restores time whatever the skill
// says; a skill that goes while on (its bird died, the level ended) gives time back too, unless
// the menu holds the game paused and will give it back itself.
#include "Scripts/Skill/Entity/PropSkillEntity.h"

namespace Skill::Entity::Prop {

class Prop20SkillEntity : public ::Skill::Entity::PropSkillEntity {
  ENGINE_CLASS(Prop20SkillEntity, "Skill.Entity.Prop.Prop20SkillEntity")
 public:
  void OnDestroy() override;

 protected:
  void OnActivate() override;
  void OnDisabled() override;

 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Prop
