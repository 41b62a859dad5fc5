#pragma once
// Feeds the character's behaviour queue when it runs dry. While a behaviour waits in the
// immediate or ordinary queue it adds nothing. Otherwise, by the behaviour manager's mode:
//   WaitAndMoveAndTalkAndHandle  a roll against talkAndHandleProbability: a hit queues the
//                                predicted behaviour if there is one, else a random line or
//                                action by the talk and handle weights, and the chance goes back
//                                to its default; a miss raises the chance and goes on as below
//   WaitAndMove                  a wait and a move in turn, starting with a wait
//   None                         nothing
// Always succeeds. A move with no free place fails as GetProperDistance does (the turn has
// flipped already).
#include "Scripts/Borrak/Entity/BorrakBehaviorEntity.h"
#include "engine/behaviour/Task.h"

namespace Borrak::BehaviorTree::Action {

class Assign : public engine::behaviour::Conditional {
 public:
  int _currentBehavior = 0;  // 0: a wait comes next, 1: a move

  engine::behaviour::TaskStatus OnUpdate() override;

  // Makes a behaviour of the kind and queues it (Queue); nothing for another kind.
  void PushBehaviorEntity(Enum::BehaviorType type);
  void PushBehaviorEntity(const std::shared_ptr<Entity::BorrakBehaviorEntity>& behaviorEntity);
};

}  // namespace Borrak::BehaviorTree::Action
