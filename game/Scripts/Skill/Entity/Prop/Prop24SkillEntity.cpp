/*
 * Destroys the buildings around the bird on use, placing the optional effect where each one stood.
 * Distance is measured in the plane from the bird's position, read once at the start.
 */
#include "Scripts/Skill/Entity/Prop/Prop24SkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Prop::Prop24SkillEntity);

namespace Skill::Entity::Prop {

void Prop24SkillEntity::OnUse() {
  auto* bird = birdEntity.get();
  auto* level = ::Prop::Manager::LevelAssetManager::Instance.get();
  if (!bird || !level) return;
  const engine::Vector2 b = bird->transform()->position();
  // A copy is walked because a death may change the level's own list, which would upset the loop.
  const auto buildings = level->buildingList;
  for (const auto& entry : buildings) {
    auto* building = entry.get();
    if (!building) continue;
    const engine::Vector3 p = building->transform()->position();
    // The limit is strict: a building at 2.9 goes, one at exactly 3 stays.
    if (engine::Vector2::Distance(b, p) >= kReach) continue;
    if (effectPrefab) engine::Instantiate(effectPrefab.get(), p, 0.0f);
    building->Death();
  }
}

void Prop24SkillEntity::Fields(engine::FieldVisitor& v) {
  PropSkillEntity::Fields(v);
  v("effectPrefab", effectPrefab);
}

}  // namespace Skill::Entity::Prop
