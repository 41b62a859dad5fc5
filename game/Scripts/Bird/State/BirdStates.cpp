// The four shared bird states.
#include <cmath>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Bird/State/AbstractBirdState.h"
#include "Scripts/Bird/State/StateEnd.h"
#include "Scripts/Bird/State/StateIdle.h"
#include "Scripts/Bird/State/StateLaunch.h"
#include "Scripts/Bird/State/StatePreparation.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace Prop::State {

using engine::Vector2;
using engine::Vector3;

Vector2 AbstractBirdState::SlingshotCenter() {
  auto& setup = Level::Manager::LevelInitialManager::Instance;
  if (setup && setup->slingshotCenterPosition) {
    Vector3 c = setup->slingshotCenterPosition->position();
    return {c.x, c.y};
  }
  return {0, 0};
}

Vector2 AbstractBirdState::ClampToRange(Vector2 c, Vector2 p, float r) {
  Vector2 d = p - c;
  float dist = d.Magnitude();
  // A point too far out is pulled back along its own direction: with c (0, 0), p (3, 4) and r 2
  // the distance is 5, the factor 0.4 and the result (1.2, 1.6).
  if (dist > r && dist > 0) return c + d * (r / dist);
  return p;
}

Vector2 AbstractBirdState::PointerPoint() {
  Vector3 mouse = engine::Input::mousePosition();
  Vector2 p{mouse.x, mouse.y};
  if (auto* cam = engine::Camera::main()) {
    Vector3 w = cam->ScreenToWorldPoint(mouse);
    p = {w.x, w.y};
  }
  auto& setup = Level::Manager::LevelInitialManager::Instance;
  if (!setup) return p;
  return ClampToRange(SlingshotCenter(), p, setup->birdSlingshotMaxDistance);
}

// ---- Idle ----

void StateIdle::OnEnter() {
  auto* bird = birdEntity.get();
  if (!bird) return;
  bird->gameObject()->setLayer(_idleBirdLayer);
  // Undoes the static body that the slingshot state sets, so physics moves the bird again.
  if (auto* rb = bird->Rigidbody()) rb->setBodyType(engine::RigidbodyType2D::Dynamic);
}

// ---- Preparation ----

void StatePreparation::OnEnter() {
  auto* bird = birdEntity.get();
  if (!bird) return;
  Level::Static::EffectSound::Play(bird->selectSound);
  bird->gameObject()->setLayer(_enableBirdLayer);
  // A static body ignores gravity and pushes, so the bird stays where OnUpdate places it.
  if (auto* rb = bird->Rigidbody()) rb->setBodyType(engine::RigidbodyType2D::Static);
}

void StatePreparation::OnUpdate() {
  auto* bird = birdEntity.get();
  auto& level = Prop::Manager::LevelAssetManager::Instance;
  if (!bird || !level || !level->holdSlingshot) return;
  // Bound anew on each held frame, so a prop changed during the pull replaces the earlier one, and
  // the last one bound is what the launch state uses.
  bird->prop = level->currentPropEntity.get();
  if (auto* prop = bird->prop.get()) {
    // The back link is set before DrawBow, so the prop knows its bird by then.
    prop->birdEntity = bird;
    prop->DrawBow();
  }
  Vector2 p = PointerPoint();
  bird->transform()->setPosition(Vector3(p.x, p.y, 0));
}

// ---- Launch ----

void StateLaunch::OnEnter() {
  auto* bird = birdEntity.get();
  if (!bird) return;
  Level::Static::EffectSound::Play(bird->flyingSound);
  if (auto* rb = bird->Rigidbody()) {
    // The body must be dynamic before the velocity is set, because a static body doesn't move.
    rb->setBodyType(engine::RigidbodyType2D::Dynamic);
    rb->setDrag(0);
    // Flight begins without gravity or drag; OnUpdate brings both in over time.
    rb->setGravityScale(0);
    Vector2 p = PointerPoint();
    // The bird flies opposite to the pull, faster the longer the pull: centre (0, 0), pointer (-2,
    // -1) and speed 5 give (10, 5). The pointer is read afresh here, not taken from the bird's
    // position.
    rb->setVelocity((SlingshotCenter() - p) * bird->speed);
  }
  Util::Debug::Log("发射鸟 " + std::to_string(bird->id) + " " + bird->name, "Bird");
  if (auto* prop = bird->prop.get()) {
    Util::Debug::Log("使用道具 " + std::to_string(prop->id) + " " + prop->name, "Prop");
    prop->OnLaunchStart();
  }
}

void StateLaunch::OnUpdate() {
  auto* bird = birdEntity.get();
  if (!bird) return;
  if (auto* prop = bird->prop.get()) prop->OnLaunchUpdate();
  // The prop may have ended the bird.
  if (bird->isDead()) return;
  const float dt = engine::Time::deltaTime();
  bird->launchTime += dt;
  // Runs only after the first contact; the bird's contact rule compares it with the grace time.
  if (bird->isCollision) bird->afterCollisionTime += dt;

  auto* rb = bird->Rigidbody();
  if (rb) {
    // A frame of 0.3 s adds about 0.1; fmin stops the ramp at exactly 1, and a scale already at 1
    // or above is left alone.
    if (rb->gravityScale() < 1) rb->setGravityScale(std::fmin(1.0f, rb->gravityScale() + dt * kGravityRamp));
    // Testing for zero drag means a drag set by other code is kept.
    if (bird->launchTime >= kDragTime && rb->drag() == 0) rb->setDrag(1);
  }

  // A bird without a body counts as standing still, so it too reaches the end state.
  const float speed = rb ? rb->velocity().Magnitude() : 0.0f;
  if (!bird->isEffect && speed < kStopSpeed) {
    _stopTime += dt;
    if (_stopTime >= kStopTime) {
      // The prop is told before the state changes, while the bird is still bound to this one.
      if (auto* prop = bird->prop.get()) prop->OnLaunchEnd();
      bird->UpdateState(Prop::Enum::BirdState::End);
    }
    return;
  }
  // Slow time must be unbroken: one faster frame, or a scripted effect, starts the count again.
  _stopTime = 0;
}

}  // namespace Prop::State
