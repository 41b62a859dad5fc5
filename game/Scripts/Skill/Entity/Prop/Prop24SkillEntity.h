#pragma once
// Every building closer than 3 units to the bird is destroyed and pays its score.
#include "Scripts/Skill/Entity/PropSkillEntity.h"

namespace Skill::Entity::Prop {

class Prop24SkillEntity : public ::Skill::Entity::PropSkillEntity {
  ENGINE_CLASS(Prop24SkillEntity, "Skill.Entity.Prop.Prop24SkillEntity")
 public:
  static constexpr float kReach = 3;

  engine::Ref<engine::GameObject> effectPrefab;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Prop
