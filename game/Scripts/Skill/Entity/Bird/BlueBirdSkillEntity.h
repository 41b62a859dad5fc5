#pragma once
// The blue bird splits into three: two copies of the flying bird one unit to either side of its
// flight line, one unit per second faster or slower sideways, each with a fresh prop of the
// bird's kind when it carries one. While the skill lives it keeps the copies' gravity in step
// with the bird's; that per-frame step replaces the common one, so this skill's cool-down never
// runs down.
#include "Scripts/Skill/Entity/BirdSkillEntity.h"

namespace Prop::Entity::Bird {
class BlueBirdEntity;
}

namespace Skill::Entity::Bird {

class BlueBirdSkillEntity : public Skill::Entity::BirdSkillEntity {
  ENGINE_CLASS(BlueBirdSkillEntity, "Skill.Entity.Bird.BlueBirdSkillEntity")
 public:
  engine::Ref<Prop::Entity::Bird::BlueBirdEntity> upBirdEntity;    // the copy to the left of the flight
  engine::Ref<Prop::Entity::Bird::BlueBirdEntity> downBirdEntity;  // the copy to the right

  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnUse() override;

 private:
  // A copy of the bird's object at `at` moving at `velocity`, with its own prop.
  Prop::Entity::Bird::BlueBirdEntity* MakeCopy(Prop::Entity::Bird::BlueBirdEntity* bird, engine::Vector2 at,
                                               engine::Vector2 velocity) const;
};

}  // namespace Skill::Entity::Bird
