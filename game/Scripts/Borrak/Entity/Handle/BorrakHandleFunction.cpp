/*
 * Finishes an action by running its end hook before raising the flag, so on a first ending the
 * hook still sees the action as unfinished.
 */
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunction.h"

#include "engine/core/World.h"

namespace Borrak::Entity::Handle {

void BorrakHandleFunction::HandleEnd() {
  OnHandleEnd();
  end = true;
}

void BorrakHandleFunction::DestroySelf() { engine::Destroy(gameObject()); }

}  // namespace Borrak::Entity::Handle
