#pragma once
// The white bird drops an egg half a unit below itself.
#include "Scripts/Skill/Entity/BirdSkillEntity.h"

namespace Skill::Entity::Bird {

class WhiteBirdSkillEntity : public Skill::Entity::BirdSkillEntity {
  ENGINE_CLASS(WhiteBirdSkillEntity, "Skill.Entity.Bird.WhiteBirdSkillEntity")
 public:
  static constexpr float kEggDrop = 0.5f;

  engine::Ref<engine::GameObject> eggPrefab;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Bird
