#include <memory>
#include <string>

#include "Scripts/Borrak/Entity/Area/LevelSayAbstract.h"
#include "Scripts/Borrak/Entity/Area/LevelSayDefault.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Prop/Manager/LevelAssetManagerDetail.h"
#include "Scripts/Util/Debug.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Entity/UI/GameMainBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectBirdListBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectPropListBoxEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/World.h"

// Starting the level: its layout, its score, its dialogue script, the screens' first state.

namespace Prop::Manager {

using engine::GameObject;
using engine::Vector3;
using Level::Manager::LevelInitialManager;
using Level::Static::AreaStatic;
using Level::Static::EffectSound;
using Vimo::VimoConstant;

std::string LevelAssetManager::LayoutPath(int areaId, int level) {
  return "Prefabs/Area/Area" + std::to_string(areaId) + "/Level" + std::to_string(level);
}

void LevelAssetManager::StartLevel() {
  const auto* area = AreaStatic::currentArea;
  const auto* level = AreaStatic::currentLevel;
  const int areaId = area ? area->id : 0;
  const int n = level ? level->level : 0;
  if (n < 0 || (area && n > area->levelCount))
    Util::Debug::LogError("关卡编号错误，没有第" + std::to_string(n) + "关。");

  if (n != 0) {
    const std::string path = LayoutPath(areaId, n);
    if (GameObject* layout = engine::Resources::LoadPrefab(path)) {
      _currentLevelObj = engine::Instantiate(layout, Vector3{0, 0, 0}, 0.0f);
    } else {
      Util::Debug::LogError("找不到关卡布局：" + path);
    }
  } else {
    _currentLevelObj = GameObject::Find("Level");
    if (!_currentLevelObj) Util::Debug::LogError("测试关卡缺少场景物体：Level");
  }
  // Without a usable layout there is nothing to play: the level stays locked, and the end-of-level
  // check never runs (it needs the layout's set-up), so nothing gets recorded either.
  auto* init = LevelInitialManager::Instance.get();
  if (_currentLevelObj && !init)
    Util::Debug::LogError("关卡布局缺少 Level.Manager.LevelInitialManager：" + _currentLevelObj->name);
  if (!_currentLevelObj || !init || !init->wellFormed()) detail::SetOperationLock();

  score = 0;
  ChangeScore(0);
  InitLevelBorrakSay();
  if (auto& birds = Vimo::VimoConstant::selectBirdListBox) birds->Close();
  if (auto& props = Vimo::VimoConstant::selectPropListBox) props->Close();
  if (auto& hud = VimoConstant::gameMainBox) hud->CloseNext();
  EffectSound::Play(winSoundList);
}

void LevelAssetManager::InitLevelBorrakSay() {
  using Borrak::Entity::Area::LevelSayAbstract;
  const int areaId = AreaStatic::currentArea ? AreaStatic::currentArea->id : 0;
  const int n = AreaStatic::currentLevel ? AreaStatic::currentLevel->level : 0;
  const std::string prefix = "Borrak.Entity.Area.";
  const std::string areaPrefix = prefix + "Area" + std::to_string(areaId);
  const std::string candidates[] = {
      n != 0 ? areaPrefix + ".Level" + std::to_string(n) : prefix + "LevelSayTest",
      areaPrefix + ".LevelCommon",
      Borrak::Entity::Area::LevelSayDefault::kClassName,
  };
  // The first name that makes a level script (a registered class of another kind doesn't count).
  std::shared_ptr<LevelSayAbstract> script;
  for (const auto& name : candidates) {
    if (!engine::ClassRegistry::Has(name)) continue;
    script = std::dynamic_pointer_cast<LevelSayAbstract>(engine::ClassRegistry::Create(name));
    if (script) break;
  }
  if (!script) script = std::make_shared<Borrak::Entity::Area::LevelSayDefault>();

  GameObject* holder = nullptr;
  if (auto* borrak = Borrak::Manager::BorrakManager::Instance.get()) {
    if (GameObject* functionTemplate = borrak->borrakFunctionObj)
      holder = engine::Instantiate(functionTemplate, borrak->transform(), false);
  }
  // Without the character the script still exists, on a plain object of its own.
  if (!holder) holder = GameObject::Create("LevelSay");
  holder->name = "LevelSay";
  // The function template may be kept hidden; the script must start all the same.
  holder->SetActive(true);
  _currentLevelBorrakSay = static_cast<LevelSayAbstract*>(holder->AddComponentInstance(script));
}

}  // namespace Prop::Manager
