/*
 * Makes the pig chase the bird once it is in range. A use starts a coroutine that hands the pig's
 * body and the skill's settings to a shared tracing step and waits for it to finish.
 */
#include "Scripts/Skill/Entity/Pig/PigSkill8Trace.h"

#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Skill/Entity/SkillSteps.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Pig::PigSkill8Trace);

namespace Skill::Entity::Pig {

void PigSkill8Trace::OnAwake() {
  PigSkillEntity::OnAwake();
  TakeClassDefaults("追踪", 1, 0);
}

void PigSkill8Trace::OnUpdate() { UseWhenBirdNearer(triggerDistance); }

void PigSkill8Trace::OnUse() { StartCoroutine(Trace()); }

engine::Routine PigSkill8Trace::Trace() {
  engine::Ref<Level::Entity::Score::BaseBody> body(pigEntity.get());
  // The timer is passed by address so that time adds up across uses: after 2 seconds of tracing, a
  // maxTraceTime of 3 leaves 1.
  co_await TraceCurrentBird(body, &_currentTime, maxTraceTime, speed, trackRotation);
}

void PigSkill8Trace::Fields(engine::FieldVisitor& v) {
  PigSkillEntity::Fields(v);
  v("maxTraceTime", maxTraceTime);
  v("speed", speed);
  v("triggerDistance", triggerDistance);
  v("trackRotation", trackRotation);
  v("_currentTime", _currentTime);
}

}  // namespace Skill::Entity::Pig
