/*
 * Watches each frame for the bird to come within the trigger distance, then starts a routine that
 * hands the building's body to the shared tracing step and waits until that ends.
 */
#include "Scripts/Skill/Entity/Building/BuildingSkill3Trace.h"

#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Skill/Entity/SkillSteps.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Building::BuildingSkill3Trace);

namespace Skill::Entity::Building {

void BuildingSkill3Trace::OnAwake() {
  BuildingSkillEntity::OnAwake();
  TakeClassDefaults("追踪", 1, 0);
}

void BuildingSkill3Trace::OnUpdate() { UseWhenBirdNearer(triggerDistance); }

void BuildingSkill3Trace::OnUse() { StartCoroutine(Trace()); }

engine::Routine BuildingSkill3Trace::Trace() {
  engine::Ref<Level::Entity::Score::BaseBody> body(buildingEntity.get());
  // The address of the field is passed, so the time spent adds up in this object and not in the
  // routine: a later use continues the same count towards maxTraceTime.
  co_await TraceCurrentBird(body, &_currentTime, maxTraceTime, speed, trackRotation);
}

void BuildingSkill3Trace::Fields(engine::FieldVisitor& v) {
  BuildingSkillEntity::Fields(v);
  v("maxTraceTime", maxTraceTime);
  v("speed", speed);
  v("triggerDistance", triggerDistance);
  v("trackRotation", trackRotation);
  v("_currentTime", _currentTime);
}

}  // namespace Skill::Entity::Building
