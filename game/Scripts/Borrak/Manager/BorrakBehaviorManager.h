#pragma once
// The character's behaviours in turn: three queues, the behaviour that runs now, the line the
// speech bubble shows, and the tuning by which the behaviour tree fills the queues.
//
// A push (PushBehavior) starts the behaviour within the call when nothing runs; otherwise it
// waits: Immediate ahead of Queue, and Immediate also makes the running behaviour finish at its
// next tick. Prediction waits aside; only the tree's assign step moves it on. Starting a line or
// an action activates its component; waits and moves are carried out by their tree tasks. The
// running behaviour's task calls BehaviorEnd, which starts the next.
#include <deque>
#include <memory>

#include "Scripts/Borrak/Entity/BorrakBehaviorEntity.h"
#include "Scripts/Borrak/Entity/BorrakSayEntity.h"
#include "engine/core/Component.h"

namespace Borrak::Manager {

class BorrakBehaviorManager : public engine::Component {
  ENGINE_CLASS(BorrakBehaviorManager, "Borrak.Manager.BorrakBehaviorManager")
 public:
  using BehaviorPtr = std::shared_ptr<Entity::BorrakBehaviorEntity>;
  using Queue = std::deque<BehaviorPtr>;

  // The manager created last (no check for an earlier one).
  static inline engine::Ref<BorrakBehaviorManager> Instance;

  // The tree's enabled check passes only while this is set (the scene sets it).
  bool enabled = false;
  engine::Ref<engine::Component> behaviorTree;  // not read
  Enum::AssignBehaviorMode assignBehaviorMode = Enum::AssignBehaviorMode::WaitAndMoveAndTalkAndHandle;
  Enum::BehaviorType currentBehaviorType = Enum::BehaviorType::None;  // None: idle
  BehaviorPtr currentBehavior;
  // The line last started and its player (counts as absent once its object is destroyed);
  // neither is cleared when the line ends.
  std::shared_ptr<Entity::BorrakSayEntity> currentSayEntity;
  engine::Ref<Entity::Handle::BorrakSayFunction> currentSayFunction;
  float minWaitTime = 2, maxWaitTime = 6;
  float minMoveTime = 2, maxMoveTime = 6;
  engine::Vector2 movePositionLeftUp, movePositionRightDown;  // the box the character roams
  float defaultTalkAndHandleProbability = 0.1f;
  float talkAndHandleProbability = 0.1f;
  float addTalkAndHandleProbability = 0.1f;
  int normalWeight = 5, effectWeight = 3, selectWeight = 5;
  int talkWeight = 5, handleWeight = 5;
  Queue behaviorQueue;    // Queue pushes
  Queue immediateQueue;   // Immediate pushes, served first
  Queue predictionQueue;  // Prediction pushes, never served here

  void Awake() override;
  void Fields(engine::FieldVisitor& v) override;

  // -1 draws the duration from the min..max range (both ends included).
  BehaviorPtr CreateWait(float duration);
  BehaviorPtr CreateMove(engine::Vector2 position, float duration, bool snapping);
  // To a free place more than 2 from the character (fails as GetProperDistance does).
  BehaviorPtr CreateMove();
  // The line's player or the action's component is made now.
  BehaviorPtr CreateTalk(const std::shared_ptr<Entity::BorrakSayEntity>& entity);
  BehaviorPtr CreateHandle(const std::shared_ptr<Entity::BorrakHandleEntity>& entity);

  // Nothing for no behaviour, or a line or action behaviour without its component.
  void PushBehavior(const BehaviorPtr& entity, Enum::NextTrigger type);
  void ExecuteNextBehavior();
  void ExecuteBehavior(const BehaviorPtr& entity);
  void BehaviorEnd();
  void ForceEndCurrentBehavior();
};

}  // namespace Borrak::Manager
