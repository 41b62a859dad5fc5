#pragma once
// The black bird explodes: the blast and its picture where the bird is, then the bird is gone.
#include "Scripts/Skill/Entity/BirdSkillEntity.h"

namespace Skill::Entity::Bird {

class BlackBirdSkillEntity : public Skill::Entity::BirdSkillEntity {
  ENGINE_CLASS(BlackBirdSkillEntity, "Skill.Entity.Bird.BlackBirdSkillEntity")
 public:
  engine::Ref<engine::GameObject> boomPrefab;        // the explosion
  engine::Ref<engine::GameObject> boomEffectPrefab;  // its picture

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Bird
