#pragma once
// Base of the bird skills: a child object of its bird, fired by the player's tap in flight.
#include "Scripts/Skill/Entity/SkillEntity.h"

namespace Prop::Entity {
class BirdEntity;
}

namespace Skill::Entity {

class BirdSkillEntity : public SkillEntity {
  ENGINE_ABSTRACT_CLASS("Skill.Entity.BirdSkillEntity")
 public:
  // The bird on this object or its nearest ancestor; filled at creation.
  engine::Ref<::Prop::Entity::BirdEntity> birdEntity;

 protected:
  void OnAwake() override;
  void OnStart() override {}
  void OnUpdate() override {}
};

}  // namespace Skill::Entity
