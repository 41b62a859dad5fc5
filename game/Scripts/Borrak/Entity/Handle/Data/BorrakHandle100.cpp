/*
 * Does its work within OnStart: draw a template, add the bird, then redraw the list.
 */
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle100.h"

#include "Scripts/Borrak/Entity/Handle/Data/HandleLevel.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::Data::BorrakHandle100);

namespace Borrak::Entity::Handle::Data {

void BorrakHandle100::OnStart() {
  if (Prop::Manager::LevelAssetManager* level = Level())
    if (engine::GameObject* templ = DrawTemplate(Level::Static::LevelCommonStatic::birdPrefabDic))
      level->AddBird(templ);
  RefreshBirdList();
  // Reached without a level or a template too, so an empty registry does not keep the action
  // running.
  HandleEnd();
}

}  // namespace Borrak::Entity::Handle::Data
