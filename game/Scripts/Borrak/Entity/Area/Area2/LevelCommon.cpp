/*
 * Sets the health from OnStart and leaves the queue, the entry move and the choice of lines as
 * inherited.
 */
#include "Scripts/Borrak/Entity/Area/Area2/LevelCommon.h"

#include "Scripts/Borrak/Entity/Area/Area2/BorrakHealth.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Area::Area2::LevelCommon);

namespace Borrak::Entity::Area::Area2 {

void LevelCommon::OnStart() { SetBorrakHealth(kHealth); }

}  // namespace Borrak::Entity::Area::Area2
