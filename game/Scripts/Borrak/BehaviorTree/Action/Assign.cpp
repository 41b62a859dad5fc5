/*
 * Picks the character's next behaviour and hands it to the behaviour manager, at most one per
 * update. OnUpdate chooses a kind, one PushBehaviorEntity overload builds it through the manager,
 * and the other queues it. The chance and the predictions live in the manager, while the wait and
 * move turn is kept in this task.
 */
#include "Scripts/Borrak/BehaviorTree/Action/Assign.h"

#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Borrak/Utils/BorrakUtils.h"
#include "engine/core/Random.h"

ENGINE_REGISTER_TASK(Borrak::BehaviorTree::Action::Assign);

namespace Borrak::BehaviorTree::Action {

using engine::behaviour::TaskStatus;
using Enum::AssignBehaviorMode;
using Enum::BehaviorType;
using Manager::BorrakBehaviorManager;
using Manager::BorrakManager;

TaskStatus Assign::OnUpdate() {
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  if (!behaviors) return TaskStatus::Success;
  if (!behaviors->immediateQueue.empty() || !behaviors->behaviorQueue.empty()) return TaskStatus::Success;
  AssignBehaviorMode mode = behaviors->assignBehaviorMode;
  if (mode == AssignBehaviorMode::WaitAndMoveAndTalkAndHandle) {
    float r = engine::Random::value();
    // Misses build up the chance: starting at 0.2 with a step of 0.1, a roll of 0.25 misses, and
    // the same roll next time hits against 0.3.
    if (behaviors->talkAndHandleProbability >= r) {
      if (!behaviors->predictionQueue.empty()) {
        auto predicted = behaviors->predictionQueue.front();
        behaviors->predictionQueue.pop_front();
        PushBehaviorEntity(predicted);
      } else {
        // One number covers both weights: with talk 3 and handle 1, values 0 to 2 talk and 3
        // handles.
        int k = engine::Random::Range(0, behaviors->talkWeight + behaviors->handleWeight);
        PushBehaviorEntity(k < behaviors->talkWeight ? BehaviorType::Talk : BehaviorType::Handle);
      }
      behaviors->talkAndHandleProbability = behaviors->defaultTalkAndHandleProbability;
      return TaskStatus::Success;
    }
    behaviors->talkAndHandleProbability += behaviors->addTalkAndHandleProbability;
    // Only the local copy changes, so the manager's mode stays and the next update rolls again.
    mode = AssignBehaviorMode::WaitAndMove;
  }
  if (mode == AssignBehaviorMode::WaitAndMove) {
    if (_currentBehavior == 0) {
      _currentBehavior = 1;
      PushBehaviorEntity(BehaviorType::Wait);
    } else {
      _currentBehavior = 0;
      PushBehaviorEntity(BehaviorType::Move);
    }
  }
  return TaskStatus::Success;
}

void Assign::PushBehaviorEntity(BehaviorType type) {
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  BorrakManager* m = BorrakManager::Instance;
  if (!behaviors) return;
  std::shared_ptr<Entity::BorrakBehaviorEntity> behavior;
  switch (type) {
    case BehaviorType::Wait:
      behavior = behaviors->CreateWait(-1);
      break;
    case BehaviorType::Move:
      behavior = behaviors->CreateMove(Utils::BorrakUtils::GetProperDistance(2), -1, false);
      break;
    case BehaviorType::Talk:
      // Without a character manager the behaviour stays null and nothing is queued, though
      // OnUpdate still resets the chance.
      if (m) behavior = behaviors->CreateTalk(m->GetRandomBorrakSay(Enum::GradeType::All));
      break;
    case BehaviorType::Handle:
      if (m) behavior = behaviors->CreateHandle(m->GetRandomBorrakHandle(Enum::GradeType::All));
      break;
    default:
      break;
  }
  PushBehaviorEntity(behavior);
}

void Assign::PushBehaviorEntity(const std::shared_ptr<Entity::BorrakBehaviorEntity>& behaviorEntity) {
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  // The null check lets the builder above pass on its result unchecked, including for kinds it
  // doesn't make.
  if (behaviors && behaviorEntity) behaviors->PushBehavior(behaviorEntity, Enum::NextTrigger::Queue);
}

}  // namespace Borrak::BehaviorTree::Action
