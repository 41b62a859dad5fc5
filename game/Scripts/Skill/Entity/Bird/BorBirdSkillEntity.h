#pragma once
// The character's skill: the bird is made all but unkillable for the while (9999 more health)
// and the character flies for 3 s to the pig nearest the bird, firing a shot every 0.1 s, and
// strikes it for 500 on arrival if it is still there. Then the bird's stop rule is back and its
// 9999 current health is taken again as damage, so what it took meanwhile counts. Of pigs at the
// same distance the first in the level's list is the target. Without a pig or a character the
// skill fires nothing and gives the health back at once; a move taken away from the character
// before it arrives (its tween killed) ends the shots without a strike.
#include "Scripts/Skill/Entity/BirdSkillEntity.h"
#include "engine/core/Routine.h"

namespace Skill::Entity::Bird {

class BorBirdSkillEntity : public Skill::Entity::BirdSkillEntity {
  ENGINE_CLASS(BorBirdSkillEntity, "Skill.Entity.Bird.BorBirdSkillEntity")
 public:
  static constexpr float kExtraHealth = 9999;
  static constexpr float kMoveSeconds = 3;
  static constexpr float kShotSeconds = 0.1f;
  static constexpr int kMaxShots = 100;
  static constexpr float kStrike = 500;

  engine::Ref<engine::GameObject> bulletPrefab;      // the character's projectile
  engine::Ref<engine::GameObject> boomEffectPrefab;  // shown at the bird on use

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnUse() override;

 private:
  engine::Routine Skill();
};

}  // namespace Skill::Entity::Bird
