#include "Scripts/Level/Static/CameraManager.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Game/GameConstant.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/app/Application.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/StageCamera.h"
#include "engine/ui/UIRoot.h"

ENGINE_REGISTER_CLASS(Level::Static::CameraManager);

namespace Level::Static {

using engine::Input;
using engine::Vector2;
using Level::Manager::LevelInitialManager;
using Prop::Manager::LevelAssetManager;

namespace {
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] { CameraManager::Instance = nullptr; });
  return true;
}();

// The part of the screen where a press drags the view: not the bottom 19 %, the top 14 % or the
// right 14 %, which belong to the screens' buttons and lists.
constexpr float kDragTop = 0.86f, kDragRight = 0.86f, kDragBottom = 0.19f;
// How close to the bounds' edges the view centre may go.
constexpr float kEdgeX = 7, kEdgeY = 5;
constexpr float kPinchFactor = 0.0002f;
constexpr float kWheelFactor = 100;
constexpr float kDefaultMinZoom = 3, kDefaultMaxZoom = 10;
}  // namespace

CameraManager::CameraManager() {
  RegisterMethod("EnabledDrag", [this] { EnabledDrag(); });
}

void CameraManager::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("virtualCamera", virtualCamera);
  v("virtualCameraConfine", virtualCameraConfine);
  v("disabledDrag", disabledDrag);
  v("disabledFOV", disabledFOV);
  v("stageCamera", stageCamera);
  v("topStageCamera", topStageCamera);
  v("volume", volume);
}

void CameraManager::Awake() { Instance = this; }

void CameraManager::Update() {
  if (Game::GameManager::Instance && Game::GameManager::Instance->paused) return;
  CameraMoveHandle();
  CameraFOV();
}

void CameraManager::CameraMoveHandle() {
  if (disabledDrag) return;
  if (auto* manager = LevelAssetManager::Instance.get()) {
    auto* bird = manager->currentBirdEntity.get();
    if (bird && (bird->stateType == Prop::Enum::BirdState::Launch || manager->holdSlingshot)) return;
  }
  const float w = static_cast<float>(engine::Application::screenWidth());
  const float h = static_cast<float>(engine::Application::screenHeight());
  if (w <= 0 || h <= 0) return;  // a window with no area gives no input
  const engine::Vector3 m = Input::mousePosition();
  const float fx = m.x / w, fy = m.y / h;
  if (fy < kDragTop && fx > 0 && fx < kDragRight && fy > kDragBottom && Input::GetMouseButton(0)) {
    // In the frame of the press the motion is the pointer's way to where it pressed (a quick
    // click, a tap on a touch screen), not a drag: it would throw the view across the level, and
    // the speech bubble's buttons with it. The press still takes the view off its target.
    const bool pressed = Input::GetMouseButtonDown(0);
    CameraMove(pressed ? 0.0f : Input::GetAxis("Mouse X"), pressed ? 0.0f : Input::GetAxis("Mouse Y"));
  } else Input::SetDefaultCursor();
}

void CameraManager::CameraMove(float mouseX, float mouseY) {
  auto* cam = virtualCamera.get();
  if (!cam) return;
  cam->follow = nullptr;
  engine::Transform* t = cam->transform();
  const Vector2 r = t->right(), u = t->up();
  const engine::Vector3 c = t->position();
  const float k = Game::GameConstant::platform() == 1 ? kTouchDragSpeed : kMouseDragSpeed;
  // The view moves against the pointer, so the level follows the finger.
  float x = c.x + (-u.x * mouseY - r.x * mouseX) * k;
  float y = c.y + (-u.y * mouseY - r.y * mouseX) * k;
  if (auto* confine = virtualCameraConfine.get(); confine && confine->hasShape()) {
    if (auto b = confine->bounds()) {
      // The upper limit first: for bounds narrower than the margins the two cross.
      if (x > b->max.x - kEdgeX) x = b->max.x - kEdgeX;
      else if (x < b->min.x + kEdgeX) x = b->min.x + kEdgeX;
      if (y > b->max.y - kEdgeY) y = b->max.y - kEdgeY;
      else if (y < b->min.y + kEdgeY) y = b->min.y + kEdgeY;
    }
  }
  t->setPosition({x, y, -10});
}

void CameraManager::CameraFOV() {
  if (disabledFOV) return;
  auto* cam = virtualCamera.get();
  if (!cam) return;
  float a = 0;
  switch (Game::GameConstant::platform()) {
    case 1: {
      if (Input::touchCount() < 2) return;
      engine::Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
      if (t1.phase == engine::TouchPhase::Began) {
        oldTouch1 = t0;
        oldTouch2 = t1;
        return;
      }
      const float now = Vector2::Distance(t0.position, t1.position);
      const float then = Vector2::Distance(oldTouch1.position, oldTouch2.position);
      a = (now - then) * kPinchFactor;
      break;
    }
    case 0:
      // A wheel over a scrollable list scrolls the list, not the world.
      if (engine::ui::UIRoot::Instance().WheelTakenThisFrame()) return;
      a = Input::GetAxis("Mouse ScrollWheel") * engine::Time::deltaTime() * kWheelFactor;
      break;
    default:
      a = 0;
  }
  auto* init = LevelInitialManager::Instance.get();
  const float lo = init ? init->virtualCameraMinZoom : kDefaultMinZoom;
  const float hi = init ? init->virtualCameraMaxZoom : kDefaultMaxZoom;
  float size = cam->lens.orthographicSize - a;
  if (size < lo) size = lo;
  else if (size > hi) size = hi;
  cam->lens.orthographicSize = size;
}

void CameraManager::UpdateVirtualCamera() {
  if (!LevelAssetManager::Instance) return;
  disabledDrag = true;
  auto* init = LevelInitialManager::Instance.get();
  if (auto* cam = virtualCamera.get(); cam && init) cam->follow = init->virtualCameraCenterPosition.get();
  Invoke("EnabledDrag", 0.5f);
}

void CameraManager::EnabledDrag() { disabledDrag = false; }

}  // namespace Level::Static
