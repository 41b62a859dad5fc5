/*
 * Takes health from the bird when it comes near the pig. The distance test in the update hook
 * leads to a use, whose coroutine looks the bird up afresh and does nothing if there is none.
 */
#include "Scripts/Skill/Entity/Pig/PigSkill7Damage.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Skill/Entity/SkillSteps.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Pig::PigSkill7Damage);

namespace Skill::Entity::Pig {

void PigSkill7Damage::OnAwake() {
  PigSkillEntity::OnAwake();
  TakeClassDefaults("伤害", 1, 0);
}

void PigSkill7Damage::OnUpdate() { UseWhenBirdNearer(triggerDistance); }

void PigSkill7Damage::OnUse() { StartCoroutine(Damage()); }

engine::Routine PigSkill7Damage::Damage() {
  if (Prop::Entity::BirdEntity* bird = CurrentBird()) {
    SpawnEffect(effectPrefab.get(), bird->transform()->position());
    // Damage is a negative health change: damageValue 100 is passed as -100, so the field itself
    // must stay positive to hurt.
    bird->ChangeHealth(-damageValue, Level::Enum::DamageType::Default);
  }
  co_await engine::NextFrame();
}

void PigSkill7Damage::Fields(engine::FieldVisitor& v) {
  PigSkillEntity::Fields(v);
  v("triggerDistance", triggerDistance);
  v("damageValue", damageValue);
  v("effectPrefab", effectPrefab);
}

}  // namespace Skill::Entity::Pig
