#pragma once
// The pig splits off another pig on its own place.
#include "Scripts/Skill/Entity/PigSkillEntity.h"
#include "engine/core/GameObject.h"

namespace Skill::Entity::Pig {

class PigSkill5Divide : public PigSkillEntity {
  ENGINE_CLASS(PigSkill5Divide, "Skill.Entity.Pig.PigSkill5Divide")
 public:
  int pigId = -1;  // the pig template to spawn; -1 for a random one
  float triggerDistance = 3;
  engine::Ref<engine::GameObject> effectPrefab;  // may be absent

  // The template a split spawns: the one under `pigId`, or for -1 one drawn at random among the
  // registered templates that are neither a boss nor able to split themselves. Null when there
  // is none (logged for -1).
  engine::GameObject* ChooseTemplate() const;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void OnUse() override;

 private:
  engine::Routine Divide();
};

}  // namespace Skill::Entity::Pig
