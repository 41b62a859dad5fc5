#include "Scripts/Bird/Entity/Bird/BorrakBirdEntity.h"

#include <sstream>

#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenBody.h"

namespace Prop::Entity::Bird {

using Borrak::Manager::BorrakBehaviorManager;
using Borrak::Manager::BorrakManager;
using engine::Vector2;

void BorrakBirdEntity::OnUpdate() {
  if (_currentTime < kStateTime) BirdEntity::OnUpdate();
  if (stateType != Prop::Enum::BirdState::Launch) return;
  _currentTime += engine::Time::deltaTime();
  std::ostringstream text;
  text << _currentTime;
  Util::Debug::Log(text.str());
  if (_currentTime < kFlightStart) return;
  if (BorrakManager* manager = BorrakManager::Instance)
    if (engine::GameObject* borrak = manager->borrakObj) borrak->transform()->Rotate(_currentTime * kSpinFactor);
  if (!_flag) {
    _flag = true;
    StartCoroutine(Test1());
  }
  EndRoamingMove();
}

void BorrakBirdEntity::EndRoamingMove() {
  // While the flight carries the character, a move the tree starts (its roaming goes on) would set
  // the body's velocity at every physics step beside the flight's, and the flight would miss its
  // end point. Such a move ends at once; the flight's own move is no behaviour and stays.
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  if (behaviors && behaviors->currentBehaviorType == Borrak::Enum::BehaviorType::Move)
    behaviors->ForceEndCurrentBehavior();
}

engine::Rigidbody2D* BorrakBirdEntity::FlyCharacter(Vector2 velocity) {
  BorrakManager* manager = BorrakManager::Instance;
  engine::Rigidbody2D* rb = manager && manager->borrakObj ? manager->rigidbody2D() : nullptr;
  if (!rb) return nullptr;
  // A move tween sets the body's velocity at every physics step and would undo the flight's.
  EndRoamingMove();
  engine::Tweens::Kill(rb);
  rb->setVelocity(velocity);
  return rb;
}

engine::Routine BorrakBirdEntity::Test1() {
  if (BorrakManager* manager = BorrakManager::Instance) manager->Talk(kFlightLine, kFlightLineSeconds);
  if (engine::Rigidbody2D* rb = FlyCharacter({-0.5f, 1})) {
    rb->setDrag(0);
    rb->setGravityScale(0);
  }
  co_await engine::WaitForSeconds(kStepSeconds);
  FlyCharacter({1, 1});
  co_await engine::WaitForSeconds(kStepSeconds);
  FlyCharacter({-0.5f, -1});
  co_await engine::WaitForSeconds(kStepSeconds);
  // Ever wider and quicker swoops: up-left, up-right, down-left.
  for (int i = 1; i <= kSwoops; ++i) {
    const float f = static_cast<float>(i);
    FlyCharacter({-0.5f * f, f});
    co_await engine::WaitForSeconds(kStepSeconds / f);
    FlyCharacter({f, f});
    co_await engine::WaitForSeconds(kStepSeconds / f);
    FlyCharacter({-0.5f * f, -f});
    co_await engine::WaitForSeconds(kStepSeconds / f);
  }
  FlyCharacter({0, 5});
  co_await engine::WaitForSeconds(kStepSeconds);
  engine::Rigidbody2D* rb = FlyCharacter({0, 0});
  // The character carries no bird: the flight ends with this bird, never with the character.
  engine::Ref<BorrakBirdEntity> self = this;
  auto end = [self] {
    if (BorrakBirdEntity* bird = self) bird->Death();
  };
  if (rb) engine::DoMove(rb, kEndPoint, kEndMoveSeconds).OnComplete(end);
  else end();
}

}  // namespace Prop::Entity::Bird

ENGINE_REGISTER_CLASS(Prop::Entity::Bird::BorrakBirdEntity);
