#pragma once
// A camera the game moves around; after LateUpdate (in the Camera phase) the live virtual camera
// drives the main camera: the main camera takes its position (kept inside the confiner on the
// same object, if any) and its lens size.
//
// With a follow target the virtual camera's own transform moves to the target's x and y each
// frame (keeping its z), eased by `damping` (seconds; 0 follows exactly). Without one it stays
// where it is put. The live virtual camera is the enabled one with the highest priority (the
// first created among equals).
//
// Prefab fields: "follow" (a transform), "lens": {"orthographicSize": 5}, "damping", "priority".
#include "engine/core/Component.h"

namespace engine {

class Transform;

struct LensSettings {
  float orthographicSize = 5;
  void Fields(FieldVisitor& v) { v("orthographicSize", orthographicSize); }
};

class VirtualCamera final : public Component {
  ENGINE_CLASS(VirtualCamera, "VirtualCamera")
 public:
  Ref<Transform> follow;
  LensSettings lens;
  float damping = 0;
  int priority = 10;

  // The live virtual camera, or null.
  static VirtualCamera* live();
  // Moves the live virtual camera after its target and drives the main camera (the Camera phase).
  static void UpdateCameras(float dt);

  void Awake() override;
  void Fields(FieldVisitor& v) override;

 private:
  void Step(float dt);
  Vector3 final_;
  bool listed_ = false;
};

}  // namespace engine
