#pragma once
// Base of the building skills: a component on the building's own object, fired by the skill
// itself each frame or on the building's contacts.
#include "Scripts/Skill/Entity/SkillEntity.h"

namespace Building::Entity {
class BuildingEntity;
}

namespace Skill::Entity {

class BuildingSkillEntity : public SkillEntity {
  ENGINE_ABSTRACT_CLASS("Skill.Entity.BuildingSkillEntity")
 public:
  // The building on the skill's own object; filled at creation.
  engine::Ref<Building::Entity::BuildingEntity> buildingEntity;

 protected:
  // Uses the skill when the level's flying bird is nearer than `triggerDistance` (strictly).
  // Without its body the skill stays inert.
  void UseWhenBirdNearer(float triggerDistance);

  void OnAwake() override;
  void OnStart() override {}
  void OnUpdate() override {}
};

}  // namespace Skill::Entity
