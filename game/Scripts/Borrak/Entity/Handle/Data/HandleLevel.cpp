/*
 * Small helpers shared by the actions, built on the level manager's instance, the template
 * registry and the two on-screen lists.
 */
#include "Scripts/Borrak/Entity/Handle/Data/HandleLevel.h"

#include <vector>
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Entity/UI/SelectBirdListBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectPropListBoxEntity.h"

#include "engine/core/Random.h"

namespace Borrak::Entity::Handle::Data {

Prop::Manager::LevelAssetManager* Level() { return Prop::Manager::LevelAssetManager::Instance.get(); }

engine::Vector2 PositionOf(const engine::GameObject* go) {
  engine::Vector3 p = go->transform()->position();
  return {p.x, p.y};
}

// The count must be above 0, which the callers here check first. The upper bound is exclusive: a
// count of 3 gives 0, 1 or 2.
size_t DrawIndex(size_t count) { return static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count))); }

engine::GameObject* DrawTemplate(const Level::Static::LevelCommonStatic::PrefabDic& templates) {
  if (templates.empty()) return nullptr;
  // Draws a position among the keys rather than an id, so gaps between ids do no harm: ids 1, 4
  // and 9 each get one chance in three.
  std::vector<int> ids = templates.keys();
  return templates.Get(ids[DrawIndex(ids.size())]).get();
}

void RefreshBirdList() {
  if (auto& birds = Vimo::VimoConstant::selectBirdListBox) birds->Update();
}

void RefreshPropList() {
  if (auto& props = Vimo::VimoConstant::selectPropListBox) props->Update();
}

}  // namespace Borrak::Entity::Handle::Data
