#pragma once
// Six rings of bullets spread out from the prop, half a second apart; each ring sends its bullets
// the same ways, turning only the bullets' own rotation by 60 degrees from ring to ring.
#include "Scripts/Skill/Entity/PropSkillEntity.h"
#include "engine/core/Routine.h"

namespace Skill::Entity::Prop {

class Prop26SkillEntity : public ::Skill::Entity::PropSkillEntity {
  ENGINE_CLASS(Prop26SkillEntity, "Skill.Entity.Prop.Prop26SkillEntity")
 public:
  static constexpr int kRings = 6;
  static constexpr float kRingInterval = 0.5f;

  engine::Ref<engine::GameObject> bulletPrefab;
  int numSpheres = 36;  // bullets per ring
  float radius = 10;    // how far each bullet travels, in units

  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine Rings();

 protected:
  void OnUse() override;
};

}  // namespace Skill::Entity::Prop
