#pragma once
// What the character's actions read and refresh on the level: the level manager, the
// character's place, uniform draws of an index or a template, and the bird and prop lists on
// screen.
#include <cstddef>

#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Prop::Manager {
class LevelAssetManager;
}

namespace Borrak::Entity::Handle::Data {

// The level's manager, or nullptr outside a level.
Prop::Manager::LevelAssetManager* Level();
// Where the character's object stands now, in the plane.
engine::Vector2 PositionOf(const engine::GameObject* go);
// One index of 0 .. count - 1, each equally likely (one draw).
size_t DrawIndex(size_t count);
// One template of the registry, each equally likely (one draw); nullptr when it is empty.
engine::GameObject* DrawTemplate(const Level::Static::LevelCommonStatic::PrefabDic& templates);
// The bird list and the prop list on screen, when they exist.
void RefreshBirdList();
void RefreshPropList();

}  // namespace Borrak::Entity::Handle::Data
