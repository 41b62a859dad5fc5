/*
 * Publishes the level's component through the static Instance, set in Awake and cleared by the run
 * reset. The static readers go through it, so code holding no reference to the component can ask
 * for a lock or the smoke template.
 */
#include "Scripts/Level/Static/LevelCommonManager.h"

#include "Scripts/Level/Entity/Score/ScoreEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/RunState.h"

ENGINE_REGISTER_CLASS(Level::Static::LevelCommonManager);

namespace Level::Static {
namespace {
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] { LevelCommonManager::Instance = nullptr; });
  return true;
}();
}  // namespace

void LevelCommonManager::Awake() { Instance = this; }

void LevelCommonManager::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("scoreEffectPrefab", scoreEffectPrefab);
  v("boomSmokePrefab", boomSmokePrefab);
  v("winResidueBirdScoreEntity", winResidueBirdScoreEntity);
  v("doubleScore", doubleScore);
  v("disableOperation", disableOperation);
  v("disableDamage", disableDamage);
}

// With no instance the damage counts as unlocked.
bool LevelCommonManager::DamageLocked() { return Instance && Instance->disableDamage; }

bool LevelCommonManager::OperationLocked() { return Instance && Instance->disableOperation; }

// Null without an instance and also while the prefab field is unset, so callers must accept null.
engine::GameObject* LevelCommonManager::BoomSmoke() { return Instance ? Instance->boomSmokePrefab.get() : nullptr; }

}  // namespace Level::Static
