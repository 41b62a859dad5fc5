#pragma once
// The collider that bounds the level: birds that reach it in flight or after their flight die,
// and so does every pig; the damage lock does not stop it.
#include "engine/core/Component.h"

namespace Prop::Controller {

class BirdEdgeController : public engine::Component {
  ENGINE_CLASS(BirdEdgeController, "Prop.Controller.BirdEdgeController")
 public:
  void OnCollisionEnter2D(const engine::Collision2D& col) override;
  // A trigger edge works the same way.
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // What the edge does to an object that reaches it.
  static void HandleObject(engine::GameObject* go);
};

}  // namespace Prop::Controller
