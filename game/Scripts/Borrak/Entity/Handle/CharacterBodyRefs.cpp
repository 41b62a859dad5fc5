/*
 * Fills both references from the current manager: the body through its accessor, the collider
 * through a component lookup on the manager.
 */
#include "Scripts/Borrak/Entity/Handle/CharacterBodyRefs.h"

#include "Scripts/Borrak/Manager/BorrakManager.h"

namespace Borrak::Entity::Handle {

void CharacterBodyRefs::FetchBodyRefs() {
  Manager::BorrakManager* m = Manager::BorrakManager::Instance;
  _rigidbody = m ? m->rigidbody2D() : nullptr;
  _boxCollider = m ? m->GetComponent<engine::BoxCollider2D>() : nullptr;
}

}  // namespace Borrak::Entity::Handle
