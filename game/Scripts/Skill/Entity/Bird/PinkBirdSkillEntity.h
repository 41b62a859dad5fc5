#pragma once
// The pink bird fires a bubble: its skill picture, the effect and the bubble where it is.
#include <memory>

#include "Scripts/Skill/Entity/BirdSkillEntity.h"

namespace Skill::Entity::Bird {

class PinkBirdSkillEntity : public Skill::Entity::BirdSkillEntity {
  ENGINE_CLASS(PinkBirdSkillEntity, "Skill.Entity.Bird.PinkBirdSkillEntity")
 public:
  std::shared_ptr<engine::Sprite> useSkillImg;
  engine::Ref<engine::GameObject> bulletPrefab;  // the bubble
  engine::Ref<engine::GameObject> boomEffectPrefab;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Bird
