#pragma once
// The character's body and the manager's box collider, for the line players and actions that
// derive from the defaults; fetched before their first frame.
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Borrak::Entity::Handle {

struct CharacterBodyRefs {
  engine::Ref<engine::Rigidbody2D> _rigidbody;
  engine::Ref<engine::BoxCollider2D> _boxCollider;

  // From BorrakManager::Instance; both stay empty without a manager.
  void FetchBodyRefs();
};

}  // namespace Borrak::Entity::Handle
