/*
 * Looks the current behaviour up afresh in each of OnStart and OnUpdate instead of keeping a
 * pointer, so a behaviour replaced between ticks is noticed at the next update. `failure` carries
 * the outcome from those two to OnEnd.
 */
#include "Scripts/Borrak/BehaviorTree/Action/BehaviorTask.h"

#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"

namespace Borrak::BehaviorTree::Action {

using engine::behaviour::TaskStatus;
using Manager::BorrakBehaviorManager;

Entity::BorrakBehaviorEntity* BehaviorTask::CurrentOfMyKind() const {
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  if (!behaviors || behaviors->currentBehaviorType != Kind() || !behaviors->currentBehavior) return nullptr;
  return behaviors->currentBehavior.get();
}

void BehaviorTask::OnStart() {
  // The same task may be started again, and a failure left from an earlier run would make OnEnd
  // skip the ending.
  failure = false;
  if (Entity::BorrakBehaviorEntity* behavior = CurrentOfMyKind()) {
    Begin(*behavior);
  } else {
    failure = true;
  }
}

TaskStatus BehaviorTask::OnUpdate() {
  Entity::BorrakBehaviorEntity* behavior = CurrentOfMyKind();
  if (!behavior) {
    failure = true;
    return TaskStatus::Failure;
  }
  return Done(*behavior) ? TaskStatus::Success : TaskStatus::Running;
}

void BehaviorTask::OnEnd() {
  // Without this return, a task that found another kind running would end that behaviour.
  if (failure) return;
  // Finish comes first because Talk's version still compares against the current behaviour, which
  // BehaviorEnd moves on from.
  Finish();
  if (BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance) behaviors->BehaviorEnd();
}

void BehaviorTask::Play(const char* state) {
  Manager::BorrakManager* m = Manager::BorrakManager::Instance;
  if (engine::Animator* animator = m ? m->animator() : nullptr) animator->Play(state);
}

}  // namespace Borrak::BehaviorTree::Action
