#pragma once
// The pig heals, raising its maximum by the same amount, and may grow.
#include "Scripts/Skill/Entity/PigSkillEntity.h"
#include "engine/core/GameObject.h"

namespace Skill::Entity::Pig {

class PigSkill6HealthUp : public PigSkillEntity {
  ENGINE_CLASS(PigSkill6HealthUp, "Skill.Entity.Pig.PigSkill6HealthUp")
 public:
  float triggerDistance = 3;
  float healthValue = 50;
  bool isEnlarge = true;
  float enlargeScale = 1.2f;
  engine::Ref<engine::GameObject> effectPrefab;  // may be absent

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void OnUse() override;

 private:
  engine::Routine HealthUp();
};

}  // namespace Skill::Entity::Pig
