#pragma once
// Carries out a move: a body move tween of the character to the behaviour's target over its
// duration, with its snapping; succeeds once the behaviour's move has ended (its tween completed,
// or it was ended early). The tween's completion marks the behaviour current at that moment.
#include "Scripts/Borrak/BehaviorTree/Action/BehaviorTask.h"
#include "engine/physics/Rigidbody2D.h"

namespace Borrak::BehaviorTree::Action {

class Move : public BehaviorTask {
 public:
  engine::Ref<engine::Rigidbody2D> _rigidbody;
  engine::Vector2 _targetPosition;

 protected:
  Enum::BehaviorType Kind() const override { return Enum::BehaviorType::Move; }
  void Begin(Entity::BorrakBehaviorEntity& behavior) override;
  bool Done(Entity::BorrakBehaviorEntity& behavior) override { return behavior.moveEnd; }
};

}  // namespace Borrak::BehaviorTree::Action
