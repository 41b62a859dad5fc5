/*
 * Sets a level up in two stages. Awake publishes the instance and looks up whatever references the
 * layout left empty; Start, for a well-formed layout, launches the camera introduction as a
 * coroutine, hands the initial objects to LevelAssetManager, prepares the waves and asks for the
 * first. The coroutine goes on for some seconds after that, holding locks in LevelCommonManager
 * and CameraManager and lifting them in stages. Managers are checked before use, so a missing one
 * skips its step.
 */
#include "Scripts/Level/Manager/LevelInitialManager.h"

#include <optional>
#include <string>

#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Level/Entity/Wave/WaveEntity.h"
#include "Scripts/Level/Static/CameraManager.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/RunState.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_CLASS(Level::Manager::LevelInitialManager);

namespace Level::Manager {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Level::Static::CameraManager;
using Level::Static::LevelCommonManager;
using Prop::Manager::LevelAssetManager;

namespace {

// Runs once during static initialisation, just to register the reset hook; the bool gives the
// lambda something to initialise. The hook keeps Instance from carrying over into the next run.
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] { LevelInitialManager::Instance = nullptr; });
  return true;
}();

// The world rectangle around a polygon's corners, read from its outline and transform, so that it
// holds before the physics has taken the collider in.
std::optional<engine::Rect2D> PolygonRect(const engine::Ref<engine::PolygonCollider2D>& polygon) {
  if (!polygon) return std::nullopt;
  const auto& points = polygon->points();
  if (points.empty()) return std::nullopt;
  Transform* t = polygon->transform();
  const Vector2 offset = polygon->offset();
  Vector3 first = t->TransformPoint(Vector3{points[0] + offset});
  // The rectangle starts at the first corner, not at the origin, which would otherwise be inside
  // it every time. Corners (2, 1) and (5, 4) give just that span.
  engine::Rect2D r{{first.x, first.y}, {first.x, first.y}};
  for (const Vector2& p : points) {
    Vector3 w = t->TransformPoint(Vector3{p + offset});
    r.Encapsulate({w.x, w.y});
  }
  return r;
}

// Sets or lifts all three locks together. The end of the introduction lifts them one by one
// instead, because damage stays locked longer than input.
void SetLocks(bool on) {
  if (auto* common = LevelCommonManager::Instance.get()) {
    common->disableOperation = on;
    common->disableDamage = on;
  }
  if (auto* cam = CameraManager::Instance.get()) cam->disabledDrag = on;
}

// Puts the level camera somewhere: a camera that follows something can't be placed.
engine::Transform* StandingCamera() {
  auto* cam = CameraManager::Instance.get();
  if (!cam || !cam->virtualCamera) return nullptr;
  cam->virtualCamera->follow = nullptr;
  return cam->virtualCamera->transform();
}

}  // namespace

void LevelInitialManager::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("initBirdPrefabList", initBirdPrefabList);
  v("initPosition", initPosition);
  v("initCameraPosition", initCameraPosition);
  v("initLeftPosition", initLeftPosition);
  v("initRightPosition", initRightPosition);
  v("isInitRight", isInitRight);
  v("slingshotCenterPosition", slingshotCenterPosition);
  v("virtualCameraCenterPosition", virtualCameraCenterPosition);
  v("virtualCameraBoundary", virtualCameraBoundary);
  v("birdSlingshotMaxDistance", birdSlingshotMaxDistance);
  v("initPropPrefabList", initPropPrefabList);
  v("buildingRootObj", buildingRootObj);
  v("pigRootObj", pigRootObj);
  v("virtualCameraMinZoom", virtualCameraMinZoom);
  v("virtualCameraMaxZoom", virtualCameraMaxZoom);
  v("waveRootObj", waveRootObj);
  v("waveList", waveList);
}

void LevelInitialManager::Awake() {
  Instance = this;
  EmptyDataCatch();
}

// Fills only references that are still empty, so those set in the layout win. It has to run before
// Start, which relies on wellFormed_, the roots and the wave list.
void LevelInitialManager::EmptyDataCatch() {
  const std::string layout = gameObject()->transform()->root()->gameObject()->name;
  GameObject* slingshot = GameObject::Find("Slingshot");
  GameObject* background = GameObject::Find("Background");
  Transform* position = slingshot ? slingshot->transform()->Find("Position") : nullptr;
  Transform* boundary = background ? background->transform()->Find("CameraBoundary") : nullptr;
  if (!slingshot) Util::Debug::LogError("关卡布局 " + layout + " 缺少物体：Slingshot");
  else if (!position) Util::Debug::LogError("关卡布局 " + layout + " 缺少物体：Slingshot/Position");
  if (!background) Util::Debug::LogError("关卡布局 " + layout + " 缺少物体：Background");
  // The camera boundary isn't part of the test: a layout without one is still played, and the
  // introduction then leaves the confiner's shape as it is.
  wellFormed_ = slingshot && position && background;

  auto fill = [position](TransformRef& field, const char* name) {
    if (!field && position) field = position->Find(name);
  };
  fill(initCameraPosition, "InitCameraPosition");
  fill(initLeftPosition, "LeftPosition");
  fill(initRightPosition, "RightPosition");
  fill(slingshotCenterPosition, "CenterPosition");
  fill(virtualCameraCenterPosition, "CameraCenterPosition");
  if (!virtualCameraBoundary && boundary)
    virtualCameraBoundary = boundary->gameObject()->GetComponentInChildren<engine::PolygonCollider2D>();
  if (!waveRootObj) waveRootObj = GameObject::Find("Wave");
  if (!buildingRootObj) buildingRootObj = GameObject::Find("building");
  if (!pigRootObj) pigRootObj = GameObject::Find("Pig");

  if (waveRootObj && waveList.empty()) {
    for (int i = 1; i <= kMaxWaves; ++i) {
      Transform* child = waveRootObj->transform()->Find("Wave" + std::to_string(i));
      // The search ends at the first gap: with Wave1, Wave2 and Wave4 present, only the first two
      // are found.
      if (!child) break;
      if (auto* wave = child->gameObject()->GetComponent<Level::Entity::Wave::WaveEntity>())
        waveList.emplace_back(wave);
    }
  }
}

void LevelInitialManager::Start() {
  if (!wellFormed_) {
    // A malformed layout is not played: the level stays locked.
    if (auto* common = LevelCommonManager::Instance.get()) common->disableOperation = true;
    return;
  }
  StartCoroutine(InitBirdDirectionPosition());
  InitBirdList();
  InitPropList();
  InitPigList();
  InitBuildingList();
  InitWaveList();
  // Has to come last: StartWave registers the bodies that InitWaveList collected, and the initial
  // birds must be in the queue before a wave appends its own.
  if (auto* manager = LevelAssetManager::Instance.get()) manager->NextWave();
}

// With an introduction the camera holds for 0.5 s, drifts for 0.5 s, rests for 0.5 s and takes 1 s
// to reach the slingshot. Operation and dragging are therefore unlocked after 2.5 s and damage
// after 4.5 s, so contacts in the first seconds don't reach the bodies' own handlers.
engine::Routine LevelInitialManager::InitBirdDirectionPosition() {
  SetLocks(true);
  if (auto* cam = CameraManager::Instance.get(); cam && cam->virtualCameraConfine && virtualCameraBoundary) {
    // The callback captures a copy of the reference instead of this component, and PolygonRect
    // returns no rectangle if that reference is empty.
    engine::Ref<engine::PolygonCollider2D> polygon = virtualCameraBoundary;
    cam->virtualCameraConfine->shape = engine::ConfinerShape::From([polygon] { return PolygonRect(polygon); });
  }
  const Vector3 centre = slingshotCenterPosition ? slingshotCenterPosition->position() : Vector3{};
  // Set ahead of the early exit below, so the queue start is known with or without an
  // introduction.
  initPosition = isInitRight ? initRightPosition : initLeftPosition;
  // The slingshot view: the slingshot a little off-centre, the level on the open side.
  const Vector3 view{centre.x + (isInitRight ? -4.0f : 4.0f), centre.y, -10};

  // Without a start point the camera goes straight to the slingshot view and all locks, damage
  // included, are lifted at once.
  if (!initCameraPosition) {
    if (Transform* camera = StandingCamera()) camera->setPosition(view);
    SetLocks(false);
    co_return;
  }
  const Vector3 start{initCameraPosition->position().x, initCameraPosition->position().y, -10};
  if (Transform* camera = StandingCamera()) camera->setPosition(start);
  co_await engine::WaitForSeconds(0.5f);

  const Vector2 d = (Vector2{start} - Vector2{view}).Normalized();
  // The first move leads away from the slingshot, and along x only: from start (20, 3) with the
  // view at (0, 3), d is (1, 0) and the camera drifts to x = 22. The camera is fetched anew after
  // each wait, so a missing one is skipped, and anything it has begun to follow meanwhile is
  // dropped.
  if (Transform* camera = StandingCamera()) engine::DoMove(camera, {start.x + 2 * d.x, start.y, -10}, 0.5f);
  co_await engine::WaitForSeconds(1.0f);

  if (Transform* camera = StandingCamera()) engine::DoMove(camera, view, 1.0f);
  co_await engine::WaitForSeconds(1.0f);

  if (auto* common = LevelCommonManager::Instance.get()) common->disableOperation = false;
  if (auto* cam = CameraManager::Instance.get()) cam->disabledDrag = false;
  co_await engine::WaitForSeconds(2.0f);

  if (auto* common = LevelCommonManager::Instance.get()) common->disableDamage = false;
}

void LevelInitialManager::InitBirdList() {
  auto* manager = LevelAssetManager::Instance.get();
  if (!manager) return;
  for (const auto& t : initBirdPrefabList) manager->AddBird(t.get());
}

void LevelInitialManager::InitPropList() {
  auto* manager = LevelAssetManager::Instance.get();
  if (!manager) return;
  for (const auto& t : initPropPrefabList) manager->AddProp(t.get());
}

// The pig root is optional; without it only the waves bring pigs.
void LevelInitialManager::InitPigList() {
  auto* manager = LevelAssetManager::Instance.get();
  if (!manager || !pigRootObj) return;
  for (auto* pig : pigRootObj->GetComponentsInChildren<Pig::Entity::PigEntity>())
    if (pig->gameObject()->activeSelf()) manager->AddPig(pig);
}

// Switched-off buildings stay out here, whereas StartWave registers a wave's buildings whatever
// their own switch says.
void LevelInitialManager::InitBuildingList() {
  auto* manager = LevelAssetManager::Instance.get();
  if (!manager || !buildingRootObj) return;
  for (auto* building : buildingRootObj->GetComponentsInChildren<Building::Entity::BuildingEntity>())
    if (building->gameObject()->activeSelf()) manager->AddBuilding(building);
}

// Numbers come from the position in the list, so index 0 becomes wave 1. An empty entry is skipped
// but still uses up its number.
void LevelInitialManager::InitWaveList() {
  for (size_t i = 0; i < waveList.size(); ++i)
    if (auto* wave = waveList[i].get()) wave->Init(static_cast<int>(i) + 1);
}

}  // namespace Level::Manager
