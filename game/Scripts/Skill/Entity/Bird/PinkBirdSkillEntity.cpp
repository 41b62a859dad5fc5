/*
 * Changes the bird's picture and spawns two prefabs at its position in one call, leaving its
 * motion and health alone.
 */
#include "Scripts/Skill/Entity/Bird/PinkBirdSkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/render/Sprite.h"

namespace Skill::Entity::Bird {

void PinkBirdSkillEntity::OnUse() {
  // The helpers would each do nothing without a bird; this leaves once for all three.
  if (!birdEntity) return;
  SetBirdSprite(useSkillImg);
  SpawnAtBird(boomEffectPrefab);
  SpawnAtBird(bulletPrefab);
}

void PinkBirdSkillEntity::Fields(engine::FieldVisitor& v) {
  BirdSkillEntity::Fields(v);
  v("useSkillImg", useSkillImg);
  v("bulletPrefab", bulletPrefab);
  v("boomEffectPrefab", boomEffectPrefab);
}

}  // namespace Skill::Entity::Bird

ENGINE_REGISTER_CLASS(Skill::Entity::Bird::PinkBirdSkillEntity);
