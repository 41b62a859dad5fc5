/*
 * Spawns both prefabs and ends the bird within a single call, with no routine and no waiting.
 */
#include "Scripts/Skill/Entity/Bird/BlackBirdSkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/core/ClassRegistry.h"

namespace Skill::Entity::Bird {

void BlackBirdSkillEntity::OnUse() {
  auto* bird = birdEntity.get();
  if (!bird) return;
  SpawnAtBird(boomPrefab);
  SpawnAtBird(boomEffectPrefab);
  // Comes last because both spawns read their position from the bird.
  bird->Death();
}

void BlackBirdSkillEntity::Fields(engine::FieldVisitor& v) {
  BirdSkillEntity::Fields(v);
  v("boomPrefab", boomPrefab);
  v("boomEffectPrefab", boomEffectPrefab);
}

}  // namespace Skill::Entity::Bird

ENGINE_REGISTER_CLASS(Skill::Entity::Bird::BlackBirdSkillEntity);
