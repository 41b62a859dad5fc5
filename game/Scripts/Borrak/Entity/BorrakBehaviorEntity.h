#pragma once
// One behaviour of the character: a wait, a move, a line or an action. A line or action
// behaviour is made with its component (the line's player, the action's component) and
// destroys that component's object when it ends (OnEnd).
#include <functional>
#include <memory>

#include "Scripts/Borrak/Entity/BorrakHandleEntity.h"
#include "Scripts/Borrak/Entity/BorrakSayEntity.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Borrak::Entity::Handle {
class BorrakSayFunction;
class BorrakHandleFunction;
}  // namespace Borrak::Entity::Handle

namespace Borrak::Entity {

class BorrakBehaviorEntity {
 public:
  virtual ~BorrakBehaviorEntity() = default;

  Enum::BehaviorType type = Enum::BehaviorType::None;
  // A wait's length or a move's tween time, in seconds; -1 for lines and actions.
  float duration = -1;
  std::function<void()> callback;        // called by OnEnd
  engine::Vector2 targetPosition;        // a move's destination
  bool snapping = false;                 // a move's snapping, passed to its tween
  engine::Tween currentMoveTweenerCore;  // the running move tween (set by the move task)
  bool moveEnd = false;                  // the move is over: its tween completed, or it was ended early
  std::shared_ptr<BorrakSayEntity> sayEntity;
  engine::Ref<Handle::BorrakSayFunction> sayFunction;
  std::shared_ptr<BorrakHandleEntity> handleEntity;
  engine::Ref<Handle::BorrakHandleFunction> handleFunction;

  // Destroys the objects of the line player and the action component, then the callback.
  virtual void OnEnd();
  // Makes the behaviour finish at its next tick: a wait or a move takes no more time (a running
  // move tween is killed), a line times out at its next update, an action ends now.
  void ForceEndCurrentBehavior();
};

}  // namespace Borrak::Entity
