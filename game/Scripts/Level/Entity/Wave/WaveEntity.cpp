/*
 * Prepares a wave out of sight and later brings it into play. Init has to run first: it finds the
 * group, hides it and fills the two body lists that StartWave walks. StartWave then makes this the
 * manager's current wave, shows the group and hands its birds, props, pigs and buildings to
 * LevelAssetManager.
 */
#include "Scripts/Level/Entity/Wave/WaveEntity.h"

#include <string>

#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Entity/UI/GameMainBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/WaveTextBoxEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Level::Entity::Wave::WaveEntity);

namespace Level::Entity::Wave {

using engine::GameObject;
using engine::Transform;
using Level::Manager::LevelInitialManager;
using Prop::Manager::LevelAssetManager;
using Vimo::VimoConstant;

void WaveEntity::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("addBirdPrefabList", addBirdPrefabList);
  v("addPropPrefabList", addPropPrefabList);
  v("number", number);
  v("waveObj", waveObj);
  v("buildingObjList", buildingObjList);
  v("pigObjList", pigObjList);
}

void WaveEntity::Init(int value) {
  number = value;
  // Dropping the layout's own setting leaves the number to decide: value 2 looks for "Wave2" under
  // the wave root.
  waveObj = nullptr;
  auto* init = LevelInitialManager::Instance.get();
  if (init && init->waveRootObj)
    if (Transform* child = init->waveRootObj->transform()->Find("Wave" + std::to_string(value)))
      waveObj = child->gameObject();
  // A wave list set in the layout without a root: the wave is its own group.
  if (!waveObj) waveObj = gameObject();
  waveObj->SetActive(false);

  // The whole wave is hidden now, so the search takes hidden objects too.
  buildingObjList.clear();
  // Both lists are rebuilt from nothing, so a second Init doesn't list a body twice.
  pigObjList.clear();
  if (Transform* buildings = waveObj->transform()->Find("Building"))
    for (auto* building : buildings->gameObject()->GetComponentsInChildren<Building::Entity::BuildingEntity>(true))
      buildingObjList.emplace_back(building->gameObject());
  if (Transform* pigs = waveObj->transform()->Find("Pig"))
    for (auto* pig : pigs->gameObject()->GetComponentsInChildren<Pig::Entity::PigEntity>(true))
      pigObjList.emplace_back(pig->gameObject());
}

void WaveEntity::StartWave() {
  auto* manager = LevelAssetManager::Instance.get();
  if (!manager) return;
  manager->currentWaveEntity = this;
  if (waveObj) waveObj->SetActive(true);

  for (const auto& t : addBirdPrefabList) manager->AddBird(t.get());
  for (const auto& t : addPropPrefabList) manager->AddProp(t.get());
  for (const auto& entry : pigObjList) {
    GameObject* go = entry.get();
    if (!go || !go->activeSelf()) continue;  // a pig switched off in the layout stays out
    auto* pig = go->GetComponent<Pig::Entity::PigEntity>();
    if (!pig) continue;
    // Each boss overwrites bossPigEntity, so it is set before the boss health display opens.
    if (pig->isBoss) {
      manager->bossPigEntity = pig;
      if (auto& hud = VimoConstant::gameMainBox) hud->OpenBossHealth();
    }
    manager->AddPig(pig);
  }
  // Unlike the pigs, buildings switched off in the layout are registered as well.
  for (const auto& entry : buildingObjList)
    if (GameObject* go = entry.get()) manager->AddBuilding(go->GetComponent<Building::Entity::BuildingEntity>());

  Level::Static::EffectSound::Play(manager->startWaveSoundList);
  auto* init = LevelInitialManager::Instance.get();
  // The banner is for levels with at least two waves; a level with a single wave starts without
  // it.
  if (init && init->waveList.size() >= 2)
    if (auto& banner = VimoConstant::waveTextBox) banner->Open();
}

}  // namespace Level::Entity::Wave
