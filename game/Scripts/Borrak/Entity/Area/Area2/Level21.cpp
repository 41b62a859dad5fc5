/*
 * Writes the health from OnStart, which the base calls even when the character isn't present.
 */
#include "Scripts/Borrak/Entity/Area/Area2/Level21.h"

#include "Scripts/Borrak/Entity/Area/Area2/BorrakHealth.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Area::Area2::Level21);

namespace Borrak::Entity::Area::Area2 {

void Level21::OnStart() { SetBorrakHealth(kHealth); }

}  // namespace Borrak::Entity::Area::Area2
