#pragma once
// The green bird spins and flies back: it slows to a tenth and hangs spinning for a second
// without gravity, is healed, then for three seconds under a very low gravity it is driven back
// against its first horizontal direction, still spinning, and ends under full gravity.
#include <memory>

#include "Scripts/Skill/Entity/BirdSkillEntity.h"

namespace Skill::Entity::Bird {

class GreenBirdSkillEntity : public Skill::Entity::BirdSkillEntity {
  ENGINE_CLASS(GreenBirdSkillEntity, "Skill.Entity.Bird.GreenBirdSkillEntity")
 public:
  static constexpr float kSlowDown = 0.1f;
  static constexpr float kSpinSpeed = 360;  // degrees per second
  static constexpr float kBackGravity = 0.08f;
  static constexpr float kBackPush = 3;  // times the bird's speed, per second

  std::shared_ptr<engine::Sprite> useSkillImg;
  float _rotateTime = 1;  // seconds of spinning in place
  float _backTime = 3;    // seconds of the return flight

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnUse() override;

 private:
  engine::Routine Skill();
};

}  // namespace Skill::Entity::Bird
