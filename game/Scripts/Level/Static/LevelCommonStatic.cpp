#include "Scripts/Level/Static/LevelCommonStatic.h"

#include <string>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Bird/State/StateEnd.h"
#include "Scripts/Bird/State/StateIdle.h"
#include "Scripts/Bird/State/StateLaunch.h"
#include "Scripts/Bird/State/StatePreparation.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Util/Debug.h"
#include "engine/assets/Resources.h"
#include "engine/core/RunState.h"

namespace Level::Static {
namespace {
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] { LevelCommonStatic::ResetForTests(); });
  return true;
}();

// Every template of `folder` whose component T carries an id other than 0, in the folder's
// order. A second template with an id already taken is reported and left out; the rest of the
// folder is still read.
template <class T>
void LoadFolder(const std::string& folder, LevelCommonStatic::PrefabDic& into) {
  for (engine::GameObject* tmpl : engine::Resources::LoadAllPrefabs(folder)) {
    if (!tmpl) continue;
    T* component = tmpl->GetComponent<T>();
    if (!component || component->id == 0) continue;
    if (!into.Add(component->id, engine::Ref<engine::GameObject>(tmpl)))
      Util::Debug::LogError(folder + "/" + tmpl->name + ": id " + std::to_string(component->id) +
                            " 已被同一文件夹中的另一个模板使用，已忽略");
  }
}

}  // namespace

void LevelCommonStatic::InitData() {
  if (isLoad_) return;
  isLoad_ = true;  // set first: a failure half way must not make a later call fill it again
  Fill();
}

void LevelCommonStatic::Fill() {
  LoadFolder<Prop::Entity::BirdEntity>("Prefabs/Bird", birdPrefabDic);
  LoadFolder<Pig::Entity::PigEntity>("Prefabs/Pig", pigPrefabDic);
  LoadFolder<Prop::Entity::BirdPropEntity>("Prefabs/Prop", propPrefabDic);

  using Building::Enum::BuildingType;
  // Metal has no folder of its own.
  for (BuildingType type : {BuildingType::Default, BuildingType::Wooden, BuildingType::Stone, BuildingType::Glass,
                            BuildingType::ExplosionProof, BuildingType::Flight}) {
    PrefabDic dic;
    LoadFolder<Building::Entity::BuildingEntity>(
        std::string("Prefabs/Building/") + Building::Enum::BuildingTypeName(type), dic);
    buildingPrefabDic.Add(type, std::move(dic));
  }

  using Prop::Enum::BirdState;
  birdStateDic[BirdState::Idle] = std::make_shared<Prop::State::StateIdle>();
  birdStateDic[BirdState::Preparation] = std::make_shared<Prop::State::StatePreparation>();
  birdStateDic[BirdState::Launch] = std::make_shared<Prop::State::StateLaunch>();
  birdStateDic[BirdState::End] = std::make_shared<Prop::State::StateEnd>();
}

Prop::State::IBirdState* LevelCommonStatic::State(Prop::Enum::BirdState state) {
  auto it = birdStateDic.find(state);
  return it == birdStateDic.end() ? nullptr : it->second.get();
}

void LevelCommonStatic::ResetForTests() {
  isLoad_ = false;
  birdPrefabDic.clear();
  pigPrefabDic.clear();
  propPrefabDic.clear();
  buildingPrefabDic.clear();
  birdIntervalDistance = 0.6f;
  birdStateDic.clear();
}

}  // namespace Level::Static
