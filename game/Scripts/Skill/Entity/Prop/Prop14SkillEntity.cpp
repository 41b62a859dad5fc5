/*
 * Places one unrotated instance of the bullet template at the prop's position on use. Without a
 * prop or a template the use has no effect here, and the bullet is given no velocity.
 */
#include "Scripts/Skill/Entity/Prop/Prop14SkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Prop::Prop14SkillEntity);

namespace Skill::Entity::Prop {

void Prop14SkillEntity::OnUse() {
  auto* prop = propEntity.get();
  if (!prop || !bulletPrefab) return;
  engine::Instantiate(bulletPrefab.get(), prop->transform()->position(), 0.0f);
}

void Prop14SkillEntity::Fields(engine::FieldVisitor& v) {
  PropSkillEntity::Fields(v);
  v("bulletPrefab", bulletPrefab);
}

}  // namespace Skill::Entity::Prop
