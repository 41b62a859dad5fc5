#pragma once
// The common part of the bird states: the bird bound last and the two layers birds use.
#include "Scripts/Bird/State/IBirdState.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Prop::Entity {
class BirdEntity;
}

namespace Prop::State {

class AbstractBirdState : public IBirdState {
 public:
  engine::Ref<Prop::Entity::BirdEntity> birdEntity;  // the bird bound last
  int _enableBirdLayer = 8;                          // on the slingshot and in flight
  int _idleBirdLayer = 9;                            // switched back into the queue

  void OnEnter() override {}
  void OnUpdate() override {}
  void OnExit() override {}

  // The pointer's world point (x, y), kept within the pull range of the slingshot centre.
  // Without a camera or a set-up manager: the pointer point as it is, or the origin.
  static engine::Vector2 PointerPoint();
  // The slingshot centre (the origin without a set-up manager).
  static engine::Vector2 SlingshotCenter();
  // The point p kept within distance r of c.
  static engine::Vector2 ClampToRange(engine::Vector2 c, engine::Vector2 p, float r);
};

}  // namespace Prop::State
