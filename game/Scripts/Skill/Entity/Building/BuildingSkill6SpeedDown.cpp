/*
 * Checks each frame whether the bird is within the trigger distance. A use starts a routine that
 * passes the remembered bird, the fraction to take away and the effect to the shared slowing step.
 */
#include "Scripts/Skill/Entity/Building/BuildingSkill6SpeedDown.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Skill/Entity/SkillSteps.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Building::BuildingSkill6SpeedDown);

namespace Skill::Entity::Building {

void BuildingSkill6SpeedDown::OnAwake() {
  BuildingSkillEntity::OnAwake();
  TakeClassDefaults("减速", -1, 1);
}

void BuildingSkill6SpeedDown::OnUpdate() { UseWhenBirdNearer(triggerDistance); }

void BuildingSkill6SpeedDown::OnUse() { StartCoroutine(SpeedDown()); }

engine::Routine BuildingSkill6SpeedDown::SpeedDown() {
  SlowBirdOnce(currentTriggerBird, static_cast<bool>(buildingEntity), speed, effectPrefab.get());
  // Nothing is waited for, but a function needs a co_ keyword to be a coroutine that
  // StartCoroutine can run.
  co_return;
}

void BuildingSkill6SpeedDown::Fields(engine::FieldVisitor& v) {
  BuildingSkillEntity::Fields(v);
  v("speed", speed);
  v("triggerDistance", triggerDistance);
  v("effectPrefab", effectPrefab);
}

}  // namespace Skill::Entity::Building
