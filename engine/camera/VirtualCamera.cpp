/*
 * Moves the virtual cameras after their targets and copies the best one to the main camera. Awake
 * puts each camera in a shared list; UpdateCameras walks it, steps the active ones and picks the
 * highest priority.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraConfiner.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunSettings.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LiveList.h"

ENGINE_REGISTER_CLASS(engine::VirtualCamera);

namespace engine {
namespace {
LiveList<VirtualCamera>& List() {
  static LiveList<VirtualCamera> l;
  return l;
}
}  // namespace

void VirtualCamera::Fields(FieldVisitor& v) {
  v("follow", follow);
  v("lens", lens);
  v("damping", damping);
  v("priority", priority);
}

void VirtualCamera::Awake() {
  final_ = transform()->position();
  // Guards against being listed, and so stepped, twice.
  if (!listed_) {
    listed_ = true;
    List().Add(this);
  }
}

VirtualCamera* VirtualCamera::live() {
  VirtualCamera* best = nullptr;
  List().Walk([](VirtualCamera*) { return true; },
              [&](VirtualCamera* v) {
                // The strict comparison keeps the camera met first among equal priorities.
                if (v->isActiveAndEnabled() && (!best || v->priority > best->priority)) best = v;
              },
              [](VirtualCamera*) {});
  return best;
}

void VirtualCamera::Step(float dt) {
  Transform* t = transform();
  Vector3 p = t->position();
  if (Transform* target = follow.get()) {
    Vector3 goal = target->position();
    // With dt equal to damping, k is 1 - 1/e, about 0.63. With damping set and dt at 0, neither
    // branch runs and the camera stays put.
    if (damping > 0 && dt > 0) {
      // Closes about 63 % of the gap per `damping` seconds, whatever the frame rate.
      float k = 1.0f - std::exp(-dt / damping);
      p.x += (goal.x - p.x) * k;
      p.y += (goal.y - p.y) * k;
    } else if (damping <= 0) {
      p.x = goal.x;
      p.y = goal.y;
    }
    t->setPosition(p);
  }
  float half = lens.orthographicSize;
  // The cast avoids integer division, and the floor of 1 a division by zero. At 1920 by 1080 a
  // half height of 5 gives a half width of about 8.9.
  float aspect =
      static_cast<float>(std::max(1, RunSettings::Get().screenWidth)) / std::max(1, RunSettings::Get().screenHeight);
  Vector2 c{p.x, p.y};
  if (auto* confiner = GetComponent<CameraConfiner>(); confiner && confiner->enabled())
    c = confiner->Confine(c, half * aspect, half);
  // The confined centre isn't written to the transform, so the follow easing goes on from the
  // unconfined position.
  final_ = {c.x, c.y, p.z};
}

void VirtualCamera::UpdateCameras(float dt) {
  VirtualCamera* best = nullptr;
  List().Walk([](VirtualCamera*) { return true; },
              [&](VirtualCamera* v) {
                if (!v->isActiveAndEnabled()) return;
                // Every active camera is stepped, not just the winner, so one that takes over
                // later is already following its target.
                v->Step(dt);
                if (!best || v->priority > best->priority) best = v;
              },
              [](VirtualCamera*) {});
  if (!best) return;
  if (Camera* cam = Camera::main()) {
    cam->transform()->setPosition(best->final_);
    cam->orthographicSize = best->lens.orthographicSize;
  }
}

}  // namespace engine
