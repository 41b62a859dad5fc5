#pragma once
// Base of the pig skills: a component on the pig's own object, fired by the skill itself when
// the flying bird comes near.
#include "Scripts/Skill/Entity/SkillEntity.h"

namespace Pig::Entity {
class PigEntity;
}

namespace Skill::Entity {

class PigSkillEntity : public SkillEntity {
  ENGINE_ABSTRACT_CLASS("Skill.Entity.PigSkillEntity")
 public:
  // The pig on the skill's own object; filled at creation.
  engine::Ref<Pig::Entity::PigEntity> pigEntity;

 protected:
  // Uses the skill when the level's flying bird is nearer than `triggerDistance` (strictly).
  // Without its body the skill stays inert.
  void UseWhenBirdNearer(float triggerDistance);

  void OnAwake() override;
  void OnStart() override {}
  void OnUpdate() override {}
};

}  // namespace Skill::Entity
