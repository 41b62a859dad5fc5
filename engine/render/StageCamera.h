#pragma once
// The two switches of the UI's layers. A stage camera stands for the UI's "Normal" or "Top"
// layer: switching the component off hides that layer (it is neither drawn nor clicked) until it
// is switched on again. It never draws the world and is never the main camera.
//
// The UI asks StageCameras each frame. A layer is visible when no stage camera for it exists
// (scenes without one show the UI), or when at least one of its stage cameras is enabled on an
// active object. The answer is worked out again only after a stage camera woke, was switched on
// or off (its own flag or its object's), changed its layer, or went: asking costs nothing on the
// frames between.
#include <string>

#include "engine/render/Camera.h"

namespace engine {

class StageCamera final : public Camera {
  ENGINE_CLASS(StageCamera, "StageCamera")
 public:
  enum class Layer { Normal = 0, Top = 1 };

  // Prefab field "layer": 0 normal, 1 top.
  Layer layer() const { return layer_; }
  void setLayer(Layer l);

  ~StageCamera() override;
  bool isStageCamera() const override { return true; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Fields(FieldVisitor& v) override;

 private:
  Layer layer_ = Layer::Normal;
};

class StageCameras {
 public:
  static bool normalVisible();
  static bool topVisible();
  static bool visible(StageCamera::Layer layer);
  // Called by the stage cameras whenever what the answer reads may have changed.
  static void Changed() { known_ = false; }

 private:
  static inline bool known_ = false;
  static inline bool shown_[2] = {true, true};
};

}  // namespace engine
