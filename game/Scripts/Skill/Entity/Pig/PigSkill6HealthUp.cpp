/*
 * Heals the pig when a bird comes near, and can enlarge it as well. The update hook tests the
 * distance through the base class, and a use starts a coroutine that applies health and growth in
 * one go, then ends a frame later.
 */
#include "Scripts/Skill/Entity/Pig/PigSkill6HealthUp.h"

#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Skill/Entity/SkillSteps.h"
#include "engine/core/ClassRegistry.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Pig::PigSkill6HealthUp);

namespace Skill::Entity::Pig {

void PigSkill6HealthUp::OnAwake() {
  PigSkillEntity::OnAwake();
  TakeClassDefaults("回血", 1, 0);
}

void PigSkill6HealthUp::OnUpdate() { UseWhenBirdNearer(triggerDistance); }

void PigSkill6HealthUp::OnUse() { StartCoroutine(HealthUp()); }

engine::Routine PigSkill6HealthUp::HealthUp() {
  if (auto* pig = pigEntity.get()) {
    SpawnEffect(effectPrefab.get(), pig->transform()->position());
    // The maximum first, so that the heal has room to land in full.
    pig->maxHealth += healthValue;
    // With healthValue 50, a pig at 30 of 100 ends at 80 of 150.
    pig->ChangeHealth(healthValue, Level::Enum::DamageType::Default);
    if (isEnlarge) {
      engine::Transform* t = pig->transform();
      const engine::Vector3 s = t->localScale();
      // The target is taken from the scale at this moment, so completed growths multiply: 1
      // becomes 1.2, then 1.44 after a second use.
      engine::DoScale(t, engine::Vector3{s.x * enlargeScale, s.y * enlargeScale, s.z * enlargeScale}, 0.5f);
    }
  }
  co_await engine::NextFrame();
}

void PigSkill6HealthUp::Fields(engine::FieldVisitor& v) {
  PigSkillEntity::Fields(v);
  v("triggerDistance", triggerDistance);
  v("healthValue", healthValue);
  v("isEnlarge", isEnlarge);
  v("enlargeScale", enlargeScale);
  v("effectPrefab", effectPrefab);
}

}  // namespace Skill::Entity::Pig
