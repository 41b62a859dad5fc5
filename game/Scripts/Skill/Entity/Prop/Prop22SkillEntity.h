#pragma once
// A bullet from the prop at speed 20, in the direction from the bird to the nearest pig.
#include "Scripts/Skill/Entity/PropSkillEntity.h"

namespace Skill::Entity::Prop {

class Prop22SkillEntity : public ::Skill::Entity::PropSkillEntity {
  ENGINE_CLASS(Prop22SkillEntity, "Skill.Entity.Prop.Prop22SkillEntity")
 public:
  static constexpr float kSpeed = 20;

  engine::Ref<engine::GameObject> bulletPrefab;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Prop
