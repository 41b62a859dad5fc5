#include "Scripts/Prop/Controller/BirdEdgeController.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

ENGINE_REGISTER_CLASS(Prop::Controller::BirdEdgeController);

namespace Prop::Controller {

void BirdEdgeController::HandleObject(engine::GameObject* go) {
  if (!go) return;
  if (auto* bird = go->GetComponent<Prop::Entity::BirdEntity>()) {
    // Waiting birds and the bird on the slingshot are left alone.
    if (bird->stateType == Prop::Enum::BirdState::Launch || bird->stateType == Prop::Enum::BirdState::End)
      bird->Death();
  }
  if (auto* pig = go->GetComponent<Pig::Entity::PigEntity>()) pig->Death();
}

namespace {
// The object that carries the body: the collider's own, or its body's when the collider is a
// child shape of a compound body.
engine::GameObject* BodyObject(engine::GameObject* go, engine::Collider2D* collider) {
  if (go && (go->GetComponent<Prop::Entity::BirdEntity>() || go->GetComponent<Pig::Entity::PigEntity>())) return go;
  if (collider)
    if (auto* rb = collider->attachedRigidbody()) return rb->gameObject();
  return go;
}
}  // namespace

void BirdEdgeController::OnCollisionEnter2D(const engine::Collision2D& col) {
  HandleObject(BodyObject(col.gameObject, col.collider));
}

void BirdEdgeController::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  HandleObject(BodyObject(other->gameObject(), other));
}

}  // namespace Prop::Controller
