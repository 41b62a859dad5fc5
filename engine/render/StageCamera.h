#pragma once
// The two switches of the UI's layers. A stage camera stands for the UI's "Normal" or "Top"
// layer: switching the component off hides that layer (it is neither drawn nor clicked) until it
// is switched on again. It never draws the world and is never the main camera.
//
// The UI asks StageCameras each frame. A layer is visible when no stage camera for it exists
// (scenes without one show the UI), or when at least one of its stage cameras is enabled on an
// active object.
#include <string>

#include "engine/render/Camera.h"

namespace engine {

class StageCamera final : public Camera {
  ENGINE_CLASS(StageCamera, "StageCamera")
 public:
  enum class Layer { Normal = 0, Top = 1 };
  Layer layer = Layer::Normal;  // prefab field "layer": 0 normal, 1 top

  bool isStageCamera() const override { return true; }
  void Awake() override;
  void Fields(FieldVisitor& v) override;
};

class StageCameras {
 public:
  static bool normalVisible();
  static bool topVisible();
  static bool visible(StageCamera::Layer layer);
};

}  // namespace engine
