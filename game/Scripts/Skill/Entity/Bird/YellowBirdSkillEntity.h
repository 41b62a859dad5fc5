#pragma once
// The yellow bird dashes: its skill picture, its trail on, and twice its speed added along its
// flight.
#include <memory>

#include "Scripts/Skill/Entity/BirdSkillEntity.h"

namespace Skill::Entity::Bird {

class YellowBirdSkillEntity : public Skill::Entity::BirdSkillEntity {
  ENGINE_CLASS(YellowBirdSkillEntity, "Skill.Entity.Bird.YellowBirdSkillEntity")
 public:
  static constexpr float kDashFactor = 2;

  std::shared_ptr<engine::Sprite> useSkillImg;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Bird
