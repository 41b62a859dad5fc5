/*
 * Removes a line's player by destroying its whole game object, not just this component.
 */
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunction.h"

#include "engine/core/World.h"

namespace Borrak::Entity::Handle {

void BorrakSayFunction::DestroySelf() { engine::Destroy(gameObject()); }

}  // namespace Borrak::Entity::Handle
