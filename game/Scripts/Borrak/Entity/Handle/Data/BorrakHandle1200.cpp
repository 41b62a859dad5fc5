/*
 * Places one block under the scene object "Building" and ends at once.
 */
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle1200.h"

#include "Scripts/Borrak/Entity/Handle/Data/HandleLevel.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::Data::BorrakHandle1200);

namespace Borrak::Entity::Handle::Data {

void BorrakHandle1200::OnStart() {
  // The parent is found by name and comes first: without it the prefab is not loaded. If either is
  // missing, nothing is dropped and the action still ends.
  if (engine::GameObject* buildings = engine::GameObject::Find("Building")) {
    if (engine::GameObject* block = engine::Resources::LoadPrefab("Prefabs/Sundries/MC_Obsidian")) {
      engine::Vector2 at = PositionOf(Character());
      engine::Instantiate(block, engine::Vector3{at.x, at.y, 0}, 0.0f, buildings->transform());
    }
  }
  HandleEnd();
}

}  // namespace Borrak::Entity::Handle::Data
