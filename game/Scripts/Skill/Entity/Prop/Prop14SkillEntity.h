/*
 * Declares a prop skill whose effect depends on a configurable bullet template; while that is
 * unset, a use creates nothing.
 */
#pragma once
// One bullet at the prop.
#include "Scripts/Skill/Entity/PropSkillEntity.h"

namespace Skill::Entity::Prop {

class Prop14SkillEntity : public ::Skill::Entity::PropSkillEntity {
  ENGINE_CLASS(Prop14SkillEntity, "Skill.Entity.Prop.Prop14SkillEntity")
 public:
  engine::Ref<engine::GameObject> bulletPrefab;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Prop
