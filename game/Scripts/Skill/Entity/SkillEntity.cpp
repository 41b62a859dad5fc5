/*
 * Keeps a skill's use count and cool-down and runs its effect when both allow it. StartCoolDown
 * arms a timer that Update runs down frame by frame, and Use refuses until it ends. The pig and
 * building variants look up their owner on awake and trigger Use by the current bird's distance.
 */
#include "Scripts/Skill/Entity/SkillEntity.h"

#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Skill/Entity/BuildingSkillEntity.h"
#include "Scripts/Skill/Entity/PigSkillEntity.h"
#include "Scripts/Util/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Skill::Entity {

bool SkillEntity::ReduceCount() {
  // Must come before the next check, which would refuse -1 as nothing left.
  if (count == kUnlimited) return true;
  if (count <= 0) return false;
  --count;
  return true;
}

void SkillEntity::StartCoolDown() {
  if (cooldown <= 0) return;
  isCoolDown = true;
  currentCoolDown = cooldown;
}

void SkillEntity::CoolDownStep() {
  if (!isCoolDown) return;
  currentCoolDown -= engine::Time::deltaTime();
  // With a cool-down of 1 and frames of 0.25 seconds, the fourth step reaches 0 and ends it.
  if (currentCoolDown <= 0) isCoolDown = false;
}

void SkillEntity::PlayUseSound() { Level::Static::EffectSound::Play(useSound); }

void SkillEntity::LogUse() const { Util::Debug::Log(std::string("使用技能 ") + ClassName() + " " + name, "Skill"); }

bool SkillEntity::Use() {
  if (isCoolDown) return false;
  if (!ReduceCount()) return false;
  // The use is paid for before the effect runs, whatever the effect then decides.
  PlayUseSound();
  StartCoolDown();
  LogUse();
  OnUse();
  return true;
}

void SkillEntity::TakeClassDefaults(const char* fixedName, int defaultCount, float defaultCooldown) {
  name = fixedName;
  if (!useDefault) return;
  count = defaultCount;
  cooldown = defaultCooldown;
}

void SkillEntity::Awake() { OnAwake(); }
void SkillEntity::Start() { OnStart(); }
void SkillEntity::Update() {
  // Stepped before OnUpdate, so a skill used there can fire in the very frame its cool-down ends,
  // and a cool-down started there loses no time until the next frame.
  CoolDownStep();
  OnUpdate();
}

void SkillEntity::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("useDefault", useDefault);
  v("name", name);
  v("count", count);
  v("cooldown", cooldown);
  v("currentCoolDown", currentCoolDown);
  v("isCoolDown", isCoolDown);
  v("useSound", useSound);
}

void PigSkillEntity::OnAwake() { pigEntity = GetComponent<Pig::Entity::PigEntity>(); }

void BuildingSkillEntity::OnAwake() { buildingEntity = GetComponent<Building::Entity::BuildingEntity>(); }

// Can be called every frame: while the bird stays near, the count and cool-down checked by Use
// limit the repeats.
void PigSkillEntity::UseWhenBirdNearer(float triggerDistance) {
  if (auto* pig = pigEntity.get(); pig && pig->GetCurrentBirdDistance() < triggerDistance) Use();
}

void BuildingSkillEntity::UseWhenBirdNearer(float triggerDistance) {
  if (auto* building = buildingEntity.get(); building && building->GetCurrentBirdDistance() < triggerDistance) Use();
}

}  // namespace Skill::Entity
