/*
 * Enters the score record, the floating score picture and the holder of the level's shared flags
 * in the engine's class registry with one call.
 */
#include "Scripts/Level/RegisterBodies.h"

#include "Scripts/Level/Entity/Score/ScoreEffectEntity.h"
#include "Scripts/Level/Entity/Score/ScoreEntity.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "engine/core/ClassRegistry.h"

namespace Level {

void RegisterBodyClasses() {
  engine::ClassRegistry::Register<Entity::Score::ScoreEntity>();
  engine::ClassRegistry::Register<Entity::Score::ScoreEffectEntity>();
  engine::ClassRegistry::Register<Static::LevelCommonManager>();
}

}  // namespace Level
