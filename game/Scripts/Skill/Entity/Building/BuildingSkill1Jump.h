#pragma once
// The building jumps up at a flying bird that passes above it, on the side facing the bird: the
// farther the bird, the higher the jump.
#include "Scripts/Skill/Entity/BuildingSkillEntity.h"

namespace Skill::Entity::Building {

class BuildingSkill1Jump : public BuildingSkillEntity {
  ENGINE_CLASS(BuildingSkill1Jump, "Skill.Entity.Building.BuildingSkill1Jump")
 public:
  // The search starts this far beside the building's centre, on the bird's side.
  static constexpr float kSearchOffset = 1.5f;

  float triggerDistance = 10;   // length of the upward search
  float jumpForce = 15;         // upward speed added
  float jumpDistanceForce = 3;  // upward speed added per unit between the bird and the building

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void OnUse() override;

 private:
  engine::Routine Jump();
};

}  // namespace Skill::Entity::Building
