/*
 * Begin takes the character's body from the manager, stops it, turns the skin and hands the motion
 * to a tween. After that the task only polls `moveEnd`, which the tween's callback sets.
 */
#include "Scripts/Borrak/BehaviorTree/Action/Move.h"

#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Util/Debug.h"
#include "engine/tween/TweenBody.h"

ENGINE_REGISTER_TASK(Borrak::BehaviorTree::Action::Move);

namespace Borrak::BehaviorTree::Action {

using Manager::BorrakBehaviorManager;
using Manager::BorrakManager;

void Move::Begin(Entity::BorrakBehaviorEntity& behavior) {
  BorrakManager* m = BorrakManager::Instance;
  _rigidbody = m ? m->rigidbody2D() : nullptr;
  _targetPosition = behavior.targetPosition;
  Play("Move");
  Util::Debug::Log("开始移动", "行为树");
  engine::Rigidbody2D* rb = _rigidbody;
  if (!rb) {
    // No body to move: nothing would ever end the move.
    behavior.moveEnd = true;
    return;
  }
  rb->setVelocity({0, 0});
  // A body was found, so `m` can't be null here. The skin flips when the target lies to the left:
  // going from x 5 to x 2 passes true, an equal x passes false.
  m->SetBorrakSkinFlipX(rb->position().x > _targetPosition.x);
  engine::Tween tween = engine::DoMove(rb, _targetPosition, behavior.duration, behavior.snapping);
  // The callback captures nothing and looks the manager up again, so it holds no pointer to a task
  // or behaviour that may be gone when the tween completes.
  tween.OnComplete([] {
    BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
    if (behaviors && behaviors->currentBehavior) behaviors->currentBehavior->moveEnd = true;
  });
  behavior.currentMoveTweenerCore = tween;
}

}  // namespace Borrak::BehaviorTree::Action
