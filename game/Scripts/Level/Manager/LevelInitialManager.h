#pragma once
// The set-up component every level layout carries: where the slingshot is, where the bird queue
// starts and on which side, the camera's anchor, bounds and zoom limits, the pull range, the
// initial birds and props, and the roots of the initial pigs, buildings and waves.
//
// When the layout is created it fills the values the layout left empty by finding named objects;
// before its first frame it runs the camera introduction, queues the initial birds and props,
// registers the initial pigs and buildings, prepares the waves and starts wave 1.
// A layout without the scene objects "Slingshot" (with "Position") and "Background" is malformed:
// the error is logged and the level stays locked (nothing is queued, no wave starts).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class PolygonCollider2D;
}
namespace Level::Entity::Wave {
class WaveEntity;
}

namespace Level::Manager {

class LevelInitialManager : public engine::Component {
  ENGINE_CLASS(LevelInitialManager, "Level.Manager.LevelInitialManager")
 public:
  using GameObjectRef = engine::Ref<engine::GameObject>;
  using TransformRef = engine::Ref<engine::Transform>;

  static inline engine::Ref<LevelInitialManager> Instance;

  // ---- fields, in their serialised order ----
  std::vector<GameObjectRef> initBirdPrefabList;  // birds queued at the start, in order
  TransformRef initPosition;                      // queue start: set by the introduction, not in the layout
  TransformRef initCameraPosition;                // where the introduction starts; none: no introduction
  TransformRef initLeftPosition;
  TransformRef initRightPosition;
  bool isInitRight = false;  // the birds wait on the right (queue toward +x, sprites mirrored)
  TransformRef slingshotCenterPosition;
  TransformRef virtualCameraCenterPosition;  // the camera anchor between flights
  engine::Ref<engine::PolygonCollider2D> virtualCameraBoundary;
  float birdSlingshotMaxDistance = 2.3f;  // the pull range
  std::vector<GameObjectRef> initPropPrefabList;
  GameObjectRef buildingRootObj;
  GameObjectRef pigRootObj;
  float virtualCameraMinZoom = 3;
  float virtualCameraMaxZoom = 10;
  GameObjectRef waveRootObj;
  std::vector<engine::Ref<Level::Entity::Wave::WaveEntity>> waveList;  // found as "Wave1".."Wave99"

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  void EmptyDataCatch();
  engine::Routine InitBirdDirectionPosition();
  void InitBirdList();
  void InitPropList();
  void InitPigList();
  void InitBuildingList();
  void InitWaveList();

  // False when the layout lacks "Slingshot", its "Position" or "Background" (logged at creation).
  bool wellFormed() const { return wellFormed_; }

  static constexpr int kMaxWaves = 99;

 private:
  bool wellFormed_ = true;
};

}  // namespace Level::Manager
