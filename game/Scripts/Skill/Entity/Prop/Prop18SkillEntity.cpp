/*
 * Pulls the birds in the level's list to the prop on use, then sends them apart with half-second
 * tweens. Empty entries are skipped.
 */
#include "Scripts/Skill/Entity/Prop/Prop18SkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Prop::Prop18SkillEntity);

namespace Skill::Entity::Prop {

void Prop18SkillEntity::OnUse() {
  auto* prop = propEntity.get();
  auto* level = ::Prop::Manager::LevelAssetManager::Instance.get();
  if (!prop || !level) return;
  const engine::Vector3 p = prop->transform()->position();
  for (const auto& entry : level->birdObjList) {
    engine::GameObject* bird = entry.get();
    if (!bird) continue;
    bird->transform()->setPosition(p);
    // The axes are drawn separately, so the birds land in a square: around (1, 2), draws of -3 and
    // 4 give (-2, 6).
    const float u = engine::Random::Range(-5.0f, 5.0f);
    const float w = engine::Random::Range(-5.0f, 5.0f);
    engine::DoMove(bird->transform(), {p.x + u, p.y + w, 0}, 0.5f);
  }
}

}  // namespace Skill::Entity::Prop
