/*
 * Filters the pig templates first, then draws one and spawns it, all in a single call without
 * waits.
 */
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle700.h"

#include <vector>

#include "Scripts/Borrak/Entity/Handle/Data/HandleLevel.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::Data::BorrakHandle700);

namespace Borrak::Entity::Handle::Data {

void BorrakHandle700::OnStart() {
  std::vector<engine::GameObject*> plain;
  for (const auto& [id, templ] : Level::Static::LevelCommonStatic::pigPrefabDic) {
    // The boss mark is read from the template's own PigEntity; an empty template or one without
    // that component is left out of the draw.
    auto* pig = templ ? templ->GetComponent<Pig::Entity::PigEntity>() : nullptr;
    if (pig && !pig->isBoss) plain.push_back(templ.get());
  }
  Prop::Manager::LevelAssetManager* level = Level();
  // Tested before the draw, since DrawIndex needs at least one candidate.
  if (level && !plain.empty()) level->AddPig(plain[DrawIndex(plain.size())], PositionOf(Character()));
  HandleEnd();
}

}  // namespace Borrak::Entity::Handle::Data
