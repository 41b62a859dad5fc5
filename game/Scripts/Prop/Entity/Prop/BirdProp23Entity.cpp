/*
 * Adds two random props to the level at launch, using the keys of the shared template registry. It
 * needs the level's asset manager and does nothing without one.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp23Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp23Entity);

namespace Prop::Entity::Prop {

void BirdProp23Entity::OnBirdDeath() { Death(); }

void BirdProp23Entity::OnLaunchStart() {
  auto* level = ::Prop::Manager::LevelAssetManager::Instance.get();
  if (!level) return;
  const auto& registry = Level::Static::LevelCommonStatic::propPrefabDic;
  const auto keys = registry.keys();
  // An empty registry has no key to index, so the draw below must not run.
  if (keys.empty()) {
    Util::Debug::LogError("道具23：没有道具模板可选，没有加道具。");
    return;
  }
  // The draws are independent, so both may give the same prop.
  for (int i = 0; i < 2; ++i) {
    const int key = keys[engine::Random::Range(0, static_cast<int>(keys.size()))];
    level->AddProp(registry.Get(key).get());
  }
}

}  // namespace Prop::Entity::Prop
