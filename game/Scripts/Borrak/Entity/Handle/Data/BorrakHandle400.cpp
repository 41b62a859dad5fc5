/*
 * Removes one random entry from the level's prop list, redraws the list and ends at once.
 */
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle400.h"

#include "Scripts/Borrak/Entity/Handle/Data/HandleLevel.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::Data::BorrakHandle400);

namespace Borrak::Entity::Handle::Data {

void BorrakHandle400::OnStart() {
  Prop::Manager::LevelAssetManager* level = Level();
  // The emptiness test must come before the draw, because an empty list has no valid index.
  if (level && !level->propObjList.empty()) level->RemoveProp(static_cast<int>(DrawIndex(level->propObjList.size())));
  RefreshPropList();
  HandleEnd();
}

}  // namespace Borrak::Entity::Handle::Data
