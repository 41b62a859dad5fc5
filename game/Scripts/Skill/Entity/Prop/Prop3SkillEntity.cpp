/*
 * Registers a prop skill that adds no action of its own when the base class uses it.
 */
#include "Scripts/Skill/Entity/Prop/Prop3SkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Prop::Prop3SkillEntity);

namespace Skill::Entity::Prop {

void Prop3SkillEntity::OnUse() {}

}  // namespace Skill::Entity::Prop
