#pragma once
// A prop's skill, used from the prop-skill box: a one-shot Click skill or an on/off Activate
// skill. Every step on the box is skipped while no box is registered: closing goes through the
// screens' slot Vimo::VimoHooks::propSkillBoxClose, refreshing through `propSkillBoxUpdate`.
#include <functional>

#include "Scripts/Skill/Entity/SkillEntity.h"
#include "Scripts/Skill/Enum/PropSkillType.h"

namespace Prop::Entity {
class BirdEntity;
class BirdPropEntity;
}  // namespace Prop::Entity

namespace Skill::Entity {

class PropSkillEntity : public SkillEntity {
  ENGINE_ABSTRACT_CLASS("Skill.Entity.PropSkillEntity")
 public:
  // Refreshes the prop-skill box from the level's current prop skill; the screens fill it when
  // the box is made (empty: no box). Stand-in until Vimo.Entity.UI.PropSkillBoxEntity exists.
  static inline std::function<void()> propSkillBoxUpdate;

  Skill::Enum::PropSkillType type = Skill::Enum::PropSkillType::None;
  bool activate = false;  // an Activate skill is switched on
  engine::Ref<Prop::Entity::BirdPropEntity> propEntity;  // set by the prop while the slingshot is held
  engine::Ref<Prop::Entity::BirdEntity> birdEntity;      // the bird carrying that prop

  bool Use() override;
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override {}
  void OnStart() override {}
  void OnUpdate() override {}
  // OnUse stays abstract: the effect of a Click skill.
  virtual void OnActivate() {}
  virtual void OnDisabled() {}

 private:
  static void CloseBox();
  static void UpdateBox();
};

}  // namespace Skill::Entity
