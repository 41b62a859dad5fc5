/*
 * Changes the score once through the level manager and ends at once; outside a level the score
 * step is skipped.
 */
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle800.h"

#include "Scripts/Borrak/Entity/Handle/Data/HandleLevel.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::Data::BorrakHandle800);

namespace Borrak::Entity::Handle::Data {

void BorrakHandle800::OnStart() {
  if (Prop::Manager::LevelAssetManager* level = Level()) level->ChangeScore(10000);
  HandleEnd();
}

}  // namespace Borrak::Entity::Handle::Data
