#pragma once
// A prop's skill, used from the prop-skill box: a one-shot Click skill or an on/off Activate
// skill. Every step on the box (closing it when the uses run out, refreshing it after a use) is
// skipped while no box is registered.

#include "Scripts/Skill/Entity/SkillEntity.h"
#include "Scripts/Skill/Enum/PropSkillType.h"

namespace Prop::Entity {
class BirdEntity;
class BirdPropEntity;
}  // namespace Prop::Entity
namespace Pig::Entity {
class PigEntity;
}

namespace Skill::Entity {

class PropSkillEntity : public SkillEntity {
  ENGINE_ABSTRACT_CLASS("Skill.Entity.PropSkillEntity")
 public:
  Skill::Enum::PropSkillType type = Skill::Enum::PropSkillType::None;
  bool activate = false;                                   // an Activate skill is switched on
  engine::Ref<::Prop::Entity::BirdPropEntity> propEntity;  // set by the prop while the slingshot is held
  engine::Ref<::Prop::Entity::BirdEntity> birdEntity;      // the bird carrying that prop

  bool Use() override;
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override {}
  void OnStart() override {}
  void OnUpdate() override {}
  // OnUse stays abstract: the effect of a Click skill.
  virtual void OnActivate() {}
  virtual void OnDisabled() {}

  // The level's pig nearest to `from` (2D); on equal distances the earlier in the pig list.
  // Null when no pig is left.
  static ::Pig::Entity::PigEntity* NearestPig(engine::Vector2 from);
  // The unit vector from a to b; zero when they are 0.00001 or less apart.
  static engine::Vector2 Direction(engine::Vector2 a, engine::Vector2 b);

 private:
  static void CloseBox();
  static void UpdateBox();
};

}  // namespace Skill::Entity
