#pragma once
// What a projectile touched: the body on the other collider's object, and whether that object is
// a bird (most projectiles leave birds alone).
#include "Scripts/Level/Entity/Score/BaseBody.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Bullet::Entity::Bird {

inline engine::GameObject* TouchedObject(engine::Collider2D* other) { return other ? other->gameObject() : nullptr; }

inline Level::Entity::Score::BaseBody* TouchedBody(engine::GameObject* go) {
  return go ? go->GetComponent<Level::Entity::Score::BaseBody>() : nullptr;
}
inline Level::Entity::Score::BaseBody* TouchedBody(engine::Collider2D* other) {
  return TouchedBody(TouchedObject(other));
}

inline constexpr const char* kBirdTag = "Bird";

inline bool IsBird(const engine::GameObject* go) { return go && go->tag == kBirdTag; }

}  // namespace Bullet::Entity::Bird
