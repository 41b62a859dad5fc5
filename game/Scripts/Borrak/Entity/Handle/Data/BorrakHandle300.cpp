/*
 * Draws a template, adds the prop and then redraws the list, all within OnStart.
 */
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle300.h"

#include "Scripts/Borrak/Entity/Handle/Data/HandleLevel.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::Data::BorrakHandle300);

namespace Borrak::Entity::Handle::Data {

void BorrakHandle300::OnStart() {
  if (Prop::Manager::LevelAssetManager* level = Level())
    if (engine::GameObject* templ = DrawTemplate(Level::Static::LevelCommonStatic::propPrefabDic))
      level->AddProp(templ);
  RefreshPropList();
  // Outside the conditions, so the action ends even when there was no level or no template to
  // draw.
  HandleEnd();
}

}  // namespace Borrak::Entity::Handle::Data
