/*
 * Spawns one prefab below the bird along the world's y axis, whatever the bird's rotation: from
 * (3, 5) it appears at (3, 4.5).
 */
#include "Scripts/Skill/Entity/Bird/WhiteBirdSkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/core/ClassRegistry.h"

namespace Skill::Entity::Bird {

void WhiteBirdSkillEntity::OnUse() { SpawnAtBird(eggPrefab, {0, -kEggDrop, 0}); }

void WhiteBirdSkillEntity::Fields(engine::FieldVisitor& v) {
  BirdSkillEntity::Fields(v);
  v("eggPrefab", eggPrefab);
}

}  // namespace Skill::Entity::Bird

ENGINE_REGISTER_CLASS(Skill::Entity::Bird::WhiteBirdSkillEntity);
