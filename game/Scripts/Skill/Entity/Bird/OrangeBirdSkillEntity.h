#pragma once
// The orange bird inflates: its big collider comes on and it drifts on at a speed of 1 for two
// seconds, pushing what it touches away; then it shakes and shrinks to half in a second without
// gravity, leaves upwards at 16 with a random sideways speed while shrinking further, and dies
// half a second later.
#include <memory>

#include "Scripts/Skill/Entity/BirdSkillEntity.h"

namespace Skill::Entity::Bird {

class OrangeBirdSkillEntity : public Skill::Entity::BirdSkillEntity {
  ENGINE_CLASS(OrangeBirdSkillEntity, "Skill.Entity.Bird.OrangeBirdSkillEntity")
 public:
  static constexpr float kBigTime = 2;
  static constexpr float kShrinkTime = 1;
  static constexpr float kLeaveTime = 0.5f;
  static constexpr float kLeaveSpeed = 16;
  static constexpr float kLeaveSideways = 5;  // the sideways speed is drawn from [-5, 5]

  std::shared_ptr<engine::Sprite> useSkillImg;
  engine::Ref<engine::GameObject> boomEffectPrefab;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnUse() override;

 private:
  engine::Routine Skill();
};

}  // namespace Skill::Entity::Bird
