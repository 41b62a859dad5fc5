#pragma once
// The bird dashes at the nearest pig at speed 40.
#include "Scripts/Skill/Entity/PropSkillEntity.h"

namespace Skill::Entity::Prop {

class Prop21SkillEntity : public ::Skill::Entity::PropSkillEntity {
  ENGINE_CLASS(Prop21SkillEntity, "Skill.Entity.Prop.Prop21SkillEntity")
 public:
  static constexpr float kSpeed = 40;

 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Prop
