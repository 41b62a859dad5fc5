/*
 * Connects the engine's steps to the level's logic: Awake publishes the component through
 * Instance, Start runs StartLevel, and Update runs MouseCheck, from which the bird cycle is
 * driven. ChangeScore is the way points enter the level, and it tells the main box to redraw.
 */
#include "Scripts/Prop/Manager/LevelAssetManager.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Borrak/Entity/Area/LevelSayAbstract.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Level/Entity/Wave/WaveEntity.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Skill/Entity/PropSkillEntity.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Entity/UI/GameMainBoxEntity.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/RunState.h"

// The component itself: its fields, its engine steps and the score. The level's other concerns
// live beside it: LevelAssetManagerStart.cpp (start and the level script), LevelAssetManagerInput.cpp
// (input and the bird cycle), LevelAssetManagerQueue.cpp (the queue), LevelAssetManagerEnd.cpp
// (waves, win and lose).

ENGINE_REGISTER_CLASS(Prop::Manager::LevelAssetManager);

namespace Prop::Manager {

namespace {
// The static Instance outlives a run, so a reset hook clears it. The bool exists only to have the
// registration run during static initialisation.
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] { LevelAssetManager::Instance = nullptr; });
  return true;
}();
}  // namespace

using Level::Static::LevelCommonManager;
using Vimo::VimoConstant;

LevelAssetManager::LevelAssetManager() = default;

// The base class's fields come first, then this class's in the order the header declares them. A
// new field needs its own line here to reach the visitor; ended_ is not passed to it.
void LevelAssetManager::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("birdObjList", birdObjList);
  v("currentBirdObj", currentBirdObj);
  v("currentBirdEntity", currentBirdEntity);
  v("propObjList", propObjList);
  v("currentPropObj", currentPropObj);
  v("currentPropEntity", currentPropEntity);
  v("currentPropSkillEntity", currentPropSkillEntity);
  v("pigList", pigList);
  v("bossPigEntity", bossPigEntity);
  v("buildingList", buildingList);
  v("currentWaveNumber", currentWaveNumber);
  v("currentWaveEntity", currentWaveEntity);
  v("slingshotSound", slingshotSound);
  v("switchPropSound", switchPropSound);
  v("winSoundList", winSoundList);
  v("victorySound", victorySound);
  v("loseSoundList", loseSoundList);
  v("startWaveSoundList", startWaveSoundList);
  v("score", score);
  v("holdSlingshot", holdSlingshot);
  v("birdLastInfoStruct", birdLastInfoStruct);
  v("_currentLevelObj", _currentLevelObj);
  v("_currentLevelBorrakSay", _currentLevelBorrakSay);
}

// A second component of this class would take over Instance from the first.
void LevelAssetManager::Awake() { Instance = this; }

void LevelAssetManager::Start() { StartLevel(); }

void LevelAssetManager::Update() { MouseCheck(); }

// ---------------------------------------------------------------- score

void LevelAssetManager::ChangeScore(float value) {
  // Without a LevelCommonManager the value counts once. With doubleScore on, a value of 500 adds
  // 1000 to the score.
  const bool doubled = LevelCommonManager::Instance && LevelCommonManager::Instance->doubleScore;
  const float gain = doubled ? 2 * value : value;
  score += gain;
  birdLastInfoStruct.score += score;
  if (auto& hud = VimoConstant::gameMainBox) hud->Update();
}

}  // namespace Prop::Manager
