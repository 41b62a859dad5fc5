/*
 * Holds the character's pending behaviours and runs them one at a time. The Create methods build
 * an entity, PushBehavior sorts it into one of three queues, and ExecuteNextBehavior takes the
 * oldest immediate entry, or else the oldest ordinary one. BehaviorEnd closes the current
 * behaviour and starts the next, so the chain runs until both queues are empty, and a later push
 * starts it again. A currentBehaviorType of None marks the idle state. predictionQueue is filled
 * here but not served here.
 */
#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"

#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunction.h"
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunction.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Borrak/Utils/BorrakUtils.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"

ENGINE_REGISTER_CLASS(Borrak::Manager::BorrakBehaviorManager);

namespace Borrak::Manager {
namespace {
// Registered during static initialisation. Instance is static and would otherwise keep its value
// from one run to the next.
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] { BorrakBehaviorManager::Instance = nullptr; });
  return true;
}();
}  // namespace

using Entity::BorrakBehaviorEntity;
using Enum::BehaviorType;
using Enum::NextTrigger;

void BorrakBehaviorManager::Awake() { Instance = this; }

void BorrakBehaviorManager::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("enabled", enabled);
  v("behaviorTree", behaviorTree);
  v("assignBehaviorMode", assignBehaviorMode);
  v("minWaitTime", minWaitTime);
  v("maxWaitTime", maxWaitTime);
  v("minMoveTime", minMoveTime);
  v("maxMoveTime", maxMoveTime);
  v("movePositionLeftUp", movePositionLeftUp);
  v("movePositionRightDown", movePositionRightDown);
  v("defaultTalkAndHandleProbability", defaultTalkAndHandleProbability);
  v("talkAndHandleProbability", talkAndHandleProbability);
  v("addTalkAndHandleProbability", addTalkAndHandleProbability);
  v("normalWeight", normalWeight);
  v("effectWeight", effectWeight);
  v("selectWeight", selectWeight);
  v("talkWeight", talkWeight);
  v("handleWeight", handleWeight);
}

BorrakBehaviorManager::BehaviorPtr BorrakBehaviorManager::CreateWait(float duration) {
  auto b = std::make_shared<BorrakBehaviorEntity>();
  b->type = BehaviorType::Wait;
  // Exactly -1 asks for a random length between the two limits; any other value, 0 included, is
  // taken as given.
  b->duration = duration == -1 ? engine::Random::Range(minWaitTime, maxWaitTime) : duration;
  return b;
}

BorrakBehaviorManager::BehaviorPtr BorrakBehaviorManager::CreateMove(engine::Vector2 position, float duration,
                                                                     bool snapping) {
  auto b = std::make_shared<BorrakBehaviorEntity>();
  b->type = BehaviorType::Move;
  b->targetPosition = position;
  b->snapping = snapping;
  b->duration = duration == -1 ? engine::Random::Range(minMoveTime, maxMoveTime) : duration;
  return b;
}

BorrakBehaviorManager::BehaviorPtr BorrakBehaviorManager::CreateMove() {
  return CreateMove(Utils::BorrakUtils::GetProperDistance(2), -1, false);
}

BorrakBehaviorManager::BehaviorPtr BorrakBehaviorManager::CreateTalk(
    const std::shared_ptr<Entity::BorrakSayEntity>& entity) {
  auto b = std::make_shared<BorrakBehaviorEntity>();
  b->type = BehaviorType::Talk;
  b->sayEntity = entity;
  // Without a manager the function stays empty, and PushBehavior then refuses the entity.
  // CreateHandle works the same way.
  if (BorrakManager* m = BorrakManager::Instance) b->sayFunction = m->GetBorrakSayFunction(entity);
  // Stored as it is: unlike in CreateWait, no random length replaces the -1.
  b->duration = -1;
  return b;
}

BorrakBehaviorManager::BehaviorPtr BorrakBehaviorManager::CreateHandle(
    const std::shared_ptr<Entity::BorrakHandleEntity>& entity) {
  auto b = std::make_shared<BorrakBehaviorEntity>();
  b->type = BehaviorType::Handle;
  b->handleEntity = entity;
  if (BorrakManager* m = BorrakManager::Instance) b->handleFunction = m->GetBorrakHandleFunction(entity);
  b->duration = -1;
  return b;
}

void BorrakBehaviorManager::PushBehavior(const BehaviorPtr& entity, NextTrigger type) {
  if (!entity) return;
  if (entity->type == BehaviorType::Talk && !entity->sayFunction) return;
  if (entity->type == BehaviorType::Handle && !entity->handleFunction) return;
  switch (type) {
    case NextTrigger::Prediction:
      predictionQueue.push_back(entity);
      break;
    case NextTrigger::Queue:
      behaviorQueue.push_back(entity);
      break;
    case NextTrigger::Immediate:
      // Queued before the running behaviour is cut short, so that an ending which leads to
      // BehaviorEnd already finds this entry. Several immediate entries keep their order of
      // arrival.
      immediateQueue.push_back(entity);
      ForceEndCurrentBehavior();
      break;
    default:
      break;
  }
  // Starts the chain only when idle; otherwise the entry waits for BehaviorEnd.
  if (currentBehaviorType == BehaviorType::None) ExecuteNextBehavior();
}

void BorrakBehaviorManager::ExecuteNextBehavior() {
  BehaviorPtr next;
  if (!immediateQueue.empty()) {
    next = immediateQueue.front();
    immediateQueue.pop_front();
  } else if (!behaviorQueue.empty()) {
    next = behaviorQueue.front();
    behaviorQueue.pop_front();
  } else {
    return;
  }
  ExecuteBehavior(next);
}

void BorrakBehaviorManager::ExecuteBehavior(const BehaviorPtr& entity) {
  if (!entity) return;
  if (entity->type == BehaviorType::Handle) {
    if (Entity::Handle::BorrakHandleFunction* f = entity->handleFunction) f->Activation();
  } else if (entity->type == BehaviorType::Talk) {
    // BehaviorEnd does not clear these two, so they can still name the last line while another
    // kind of behaviour runs.
    currentSayEntity = entity->sayEntity;
    currentSayFunction = entity->sayFunction;
    if (Entity::Handle::BorrakSayFunction* f = entity->sayFunction) f->Activation();
  }
  // Wait and Move activate nothing above; they only become the current behaviour.
  currentBehavior = entity;
  currentBehaviorType = entity->type;
}

void BorrakBehaviorManager::BehaviorEnd() {
  if (currentBehavior) currentBehavior->OnEnd();
  // Cleared before the next one starts; clearing afterwards would wipe out the behaviour just
  // begun.
  currentBehavior.reset();
  currentBehaviorType = BehaviorType::None;
  ExecuteNextBehavior();
}

void BorrakBehaviorManager::ForceEndCurrentBehavior() {
  if (currentBehavior) currentBehavior->ForceEndCurrentBehavior();
}

}  // namespace Borrak::Manager
