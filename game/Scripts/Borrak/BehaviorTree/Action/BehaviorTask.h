#pragma once
// What the four tasks that carry out the running behaviour share: each runs only while the
// current behaviour is of its kind. Started or updated while another kind runs (or none), it
// sets `failure` and fails at once, leaving that behaviour alone; otherwise it starts the
// behaviour (Begin), reports it running until it is done (Done), and when it finishes it ends
// the behaviour (Finish, then BorrakBehaviorManager::BehaviorEnd, which starts the next).
#include "Scripts/Borrak/Entity/BorrakBehaviorEntity.h"
#include "engine/behaviour/Task.h"

namespace Borrak::Manager {
class BorrakBehaviorManager;
class BorrakManager;
}  // namespace Borrak::Manager

namespace Borrak::BehaviorTree::Action {

class BehaviorTask : public engine::behaviour::Action {
 public:
  bool failure = false;  // the current behaviour was of another kind

  void OnStart() final;
  engine::behaviour::TaskStatus OnUpdate() final;
  void OnEnd() final;

 protected:
  virtual Enum::BehaviorType Kind() const = 0;
  virtual void Begin(Entity::BorrakBehaviorEntity& behavior) = 0;
  virtual bool Done(Entity::BorrakBehaviorEntity& behavior) = 0;
  virtual void Finish() {}
  // The character's animator plays `state` (when there is one).
  static void Play(const char* state);

 private:
  Entity::BorrakBehaviorEntity* CurrentOfMyKind() const;
};

}  // namespace Borrak::BehaviorTree::Action
