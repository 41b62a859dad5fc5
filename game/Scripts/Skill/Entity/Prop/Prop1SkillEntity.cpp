/*
 * Registers a prop skill with an empty use step, leaving any effect to the shared base class.
 */
#include "Scripts/Skill/Entity/Prop/Prop1SkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Prop::Prop1SkillEntity);

namespace Skill::Entity::Prop {

void Prop1SkillEntity::OnUse() {}

}  // namespace Skill::Entity::Prop
