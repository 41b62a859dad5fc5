#pragma once
// Thirty bullets dropped along the prop's path, 0.1 s apart: each pops up 0.5 and up to 1
// sideways in half a second, then sinks 5 units over 4 s.
#include "Scripts/Skill/Entity/PropSkillEntity.h"
#include "engine/core/Routine.h"

namespace Skill::Entity::Prop {

class Prop15SkillEntity : public ::Skill::Entity::PropSkillEntity {
  ENGINE_CLASS(Prop15SkillEntity, "Skill.Entity.Prop.Prop15SkillEntity")
 public:
  static constexpr int kBullets = 30;
  static constexpr float kInterval = 0.1f;

  engine::Ref<engine::GameObject> bulletPrefab;

  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine Drop();

 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Prop
