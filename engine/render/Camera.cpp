/*
 * Converts between world, screen and viewport points for an orthographic camera, and finds which
 * camera draws the world. Cameras enter a static list in Awake, and main() walks that list on each
 * call, so enabling or retagging a camera takes effect at once. Stage cameras join the same list
 * but are skipped there; a second list of them decides whether each of the two stage layers is
 * shown. That answer is cached, so whatever can alter it reports through StageCameras::Changed.
 */
#include "engine/render/Camera.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunSettings.h"
#include "engine/render/LiveList.h"
#include "engine/render/StageCamera.h"

ENGINE_REGISTER_CLASS(engine::Camera);
ENGINE_REGISTER_CLASS(engine::StageCamera);

namespace engine {
namespace {
LiveList<Camera>& Cameras() {
  static LiveList<Camera> l;
  return l;
}
LiveList<StageCamera>& StageList() {
  static LiveList<StageCamera> l;
  return l;
}
auto Alive = [](auto*) { return true; };
auto Nothing = [](auto*) {};
}  // namespace

void Camera::Awake() {
  // The flag keeps a camera from being listed twice if Awake runs again.
  if (!listed_) {
    listed_ = true;
    Cameras().Add(this);
  }
}

void Camera::Fields(FieldVisitor& v) {
  v("orthographicSize", orthographicSize);
  v("backgroundColor", backgroundColor);
}

// Candidates are met in the order they were listed, so among several tagged cameras the one that
// awoke first wins.
Camera* Camera::main() {
  Camera* tagged = nullptr;
  Camera* any = nullptr;
  Cameras().Walk(
      Alive,
      [&](Camera* c) {
        if (c->isStageCamera() || !c->isActiveAndEnabled()) return;
        if (!tagged && c->CompareTag("MainCamera")) tagged = c;
        if (!any) any = c;
      },
      Nothing);
  return tagged ? tagged : any;
}

// At least 1, because the aspect ratio and the viewport conversions divide by these sizes.
int Camera::pixelWidth() const { return std::max(1, RunSettings::Get().screenWidth); }
int Camera::pixelHeight() const { return std::max(1, RunSettings::Get().screenHeight); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

float Camera::pixelsPerUnit() const {
  // A size of zero or less is replaced by a tiny one to avoid dividing by zero. With size 5 on a
  // 1080 pixel high screen, a unit covers 1080 / 10 = 108 pixels.
  double size = orthographicSize > 1e-6f ? orthographicSize : 1e-6;
  return static_cast<float>(pixelHeight() / (2.0 * size));
}

Rect2D Camera::viewRect() const {
  Vector3 p = transform()->position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  return Rect2D::FromCenter({p.x, p.y}, {halfW, halfH});
}

// Kept in double so that a round trip gives back the point it started from.
Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
  Vector3 c = transform()->position();
  double ppu = pixelHeight() / (2.0 * (orthographicSize > 1e-6f ? orthographicSize : 1e-6));
  // On a 1920 x 1080 screen with size 5 and the camera at the origin, world (1, 2) lands at 960 +
  // 108 = 1068 across and 540 + 216 = 756 up.
  double sx = (static_cast<double>(w.x) - c.x) * ppu + pixelWidth() * 0.5;
  double sy = (static_cast<double>(w.y) - c.y) * ppu + pixelHeight() * 0.5;
  return {static_cast<float>(sx), static_cast<float>(sy), w.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  Vector3 c = transform()->position();
  double ppu = pixelHeight() / (2.0 * (orthographicSize > 1e-6f ? orthographicSize : 1e-6));
  double wx = (static_cast<double>(s.x) - pixelWidth() * 0.5) / ppu + c.x;
  double wy = (static_cast<double>(s.y) - pixelHeight() * 0.5) / ppu + c.y;
  return {static_cast<float>(wx), static_cast<float>(wy), c.z + s.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
  Vector3 s = WorldToScreenPoint(w);
  return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  return ScreenToWorldPoint({v.x * pixelWidth(), v.y * pixelHeight(), v.z});
}

// ---------------------------------------------------------------- stage cameras

void StageCamera::Awake() {
  Camera::Awake();
  StageList().Add(this);
  StageCameras::Changed();
}

StageCamera::~StageCamera() { StageCameras::Changed(); }
// Both a camera's existence and its enabled state count in StageCameras::visible, so each of these
// events has to report.
void StageCamera::OnEnable() { StageCameras::Changed(); }
void StageCamera::OnDisable() { StageCameras::Changed(); }
void StageCamera::OnDestroy() { StageCameras::Changed(); }

void StageCamera::setLayer(Layer l) {
  layer_ = l;
  StageCameras::Changed();
}

void StageCamera::Fields(FieldVisitor& v) {
  v("layer", layer_);
  StageCameras::Changed();  // a field read in from a file or a clone may have set it
}

bool StageCameras::visible(StageCamera::Layer layer) {
  if (!known_) {
    bool seen[2] = {false, false}, on[2] = {false, false};
    StageList().Walk(
        Alive,
        [&](StageCamera* c) {
          const int i = c->layer() == StageCamera::Layer::Top ? 1 : 0;
          seen[i] = true;
          if (c->isActiveAndEnabled()) on[i] = true;
        },
        Nothing);
    // A layer with no stage camera at all is shown; once it has one, at least one must be active
    // and enabled. A single disabled Top camera therefore hides the top layer.
    for (int i = 0; i < 2; ++i) shown_[i] = !seen[i] || on[i];
    known_ = true;
  }
  return shown_[layer == StageCamera::Layer::Top ? 1 : 0];
}

bool StageCameras::normalVisible() { return visible(StageCamera::Layer::Normal); }
bool StageCameras::topVisible() { return visible(StageCamera::Layer::Top); }

}  // namespace engine
