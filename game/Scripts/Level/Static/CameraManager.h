#pragma once
// The level camera: a virtual camera that follows the level's anchor between flights and the bird
// in flight, inside the level's bounds. The player drags the view (not while a bird flies or is
// held) and zooms with the wheel, or with two fingers on Android, within the level's zoom limits.
// Other code locks the drag (introduction, win and lose, the yellow-medal strike) and the zoom.
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace engine {
class StageCamera;
class Volume;
}  // namespace engine

namespace Level::Static {

class CameraManager : public engine::Component {
  ENGINE_CLASS(CameraManager, "Level.Static.CameraManager")
 public:
  static inline engine::Ref<CameraManager> Instance;

  // ---- fields, in their serialised order ----
  engine::Ref<engine::VirtualCamera> virtualCamera;
  engine::Ref<engine::CameraConfiner> virtualCameraConfine;
  bool disabledDrag = false;
  bool disabledFOV = false;
  engine::Ref<engine::StageCamera> stageCamera;     // the normal interface layer
  engine::Ref<engine::StageCamera> topStageCamera;  // the top interface layer
  engine::Ref<engine::Volume> volume;               // the level's post-processing
  // The two touches as they were when the second finger last touched down (not serialised).
  engine::Touch oldTouch1, oldTouch2;

  CameraManager();
  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  void CameraMoveHandle();
  void CameraMove(float mouseX, float mouseY);
  void CameraFOV();
  // Back to the level's anchor, with the drag locked for 0.5 s.
  void UpdateVirtualCamera();
  void EnabledDrag();

  // Drag speed per axis unit on Android and elsewhere.
  static constexpr float kTouchDragSpeed = 0.15f;
  static constexpr float kMouseDragSpeed = 0.4f;
};

}  // namespace Level::Static
