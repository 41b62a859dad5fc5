/*
 * Slows a bird that comes within range, leaving the slowing itself to a step shared with other
 * code. The coroutine never waits, so its work is done in a single run.
 */
#include "Scripts/Skill/Entity/Pig/PigSkill4SpeedDown.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Skill/Entity/SkillSteps.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Pig::PigSkill4SpeedDown);

namespace Skill::Entity::Pig {

void PigSkill4SpeedDown::OnAwake() {
  PigSkillEntity::OnAwake();
  TakeClassDefaults("减速", -1, 1);
}

void PigSkill4SpeedDown::OnUpdate() { UseWhenBirdNearer(triggerDistance); }

void PigSkill4SpeedDown::OnUse() { StartCoroutine(SpeedDown()); }

engine::Routine PigSkill4SpeedDown::SpeedDown() {
  // currentTriggerBird goes along so that the same bird is not slowed twice. With speed 0.3 a bird
  // flying at 10 keeps 7.
  SlowBirdOnce(currentTriggerBird, static_cast<bool>(pigEntity), speed, effectPrefab.get());
  co_return;
}

void PigSkill4SpeedDown::Fields(engine::FieldVisitor& v) {
  PigSkillEntity::Fields(v);
  v("speed", speed);
  v("triggerDistance", triggerDistance);
  v("effectPrefab", effectPrefab);
}

}  // namespace Skill::Entity::Pig
