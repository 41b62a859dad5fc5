/*
 * Registers a prop skill whose use step does nothing, so only the base class's handling remains.
 */
#include "Scripts/Skill/Entity/Prop/Prop2SkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Prop::Prop2SkillEntity);

namespace Skill::Entity::Prop {

void Prop2SkillEntity::OnUse() {}

}  // namespace Skill::Entity::Prop
