#pragma once
// One wave of a level: the group object "Wave<n>" under the level's wave root, with the child
// groups "Building" and "Pig", and the birds and props the wave brings. Hidden until its turn;
// LevelAssetManager::NextWave starts the waves in order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Level::Entity::Wave {

class WaveEntity : public engine::Component {
  ENGINE_CLASS(WaveEntity, "Level.Entity.Wave.WaveEntity")
 public:
  using GameObjectRef = engine::Ref<engine::GameObject>;

  // ---- fields, in their serialised order ----
  std::vector<GameObjectRef> addBirdPrefabList;  // appended to the bird queue when the wave starts
  std::vector<GameObjectRef> addPropPrefabList;  // appended to the prop list when the wave starts
  int number = 0;                                // 1-based; written by Init
  GameObjectRef waveObj;                         // written by Init
  std::vector<GameObjectRef> buildingObjList;    // filled by Init
  std::vector<GameObjectRef> pigObjList;         // filled by Init

  void Fields(engine::FieldVisitor& v) override;

  // Records the number, hides the group "Wave<value>" of the wave root and collects its bodies
  // (hidden ones included: the whole wave is hidden by then).
  void Init(int value);
  // Shows the wave and registers its birds, props, pigs (those switched on) and buildings.
  void StartWave();
};

}  // namespace Level::Entity::Wave
