/*
 * Damages wooden buildings around the flying bird in pulses. OnLaunchUpdate adds up frame time
 * and, once a pulse is due, goes through the level's building list from the prop's position, which
 * the base keeps on the bird.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp17Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp17Entity);

namespace Prop::Entity::Prop {

void BirdProp17Entity::OnBirdDeath() { Death(); }

void BirdProp17Entity::OnLaunchStart() { PlayDefaultSound(); }

void BirdProp17Entity::OnLaunchUpdate() {
  _currentTime += engine::Time::deltaTime();
  if (_currentTime <= kPulse) return;
  // Time beyond the pulse is dropped: one that falls due at 0.53 s starts the next count from 0,
  // not 0.03.
  _currentTime = 0;
  auto* level = ::Prop::Manager::LevelAssetManager::Instance.get();
  if (!level) return;
  const engine::Vector2 p = transform()->position();
  // A building's death may not touch the list (its entry stays), but a copy costs little.
  const auto buildings = level->buildingList;
  for (const auto& entry : buildings) {
    auto* building = entry.get();
    if (!building || building->buildingType != ::Building::Enum::BuildingType::Wooden) continue;
    // Measured to the building's position, not its edge; a distance of exactly 5 is out of reach.
    if (engine::Vector2::Distance(p, building->transform()->position()) >= kReach) continue;
    // The effect is placed before the damage, which may end the building.
    if (effectPrefab) engine::Instantiate(effectPrefab.get(), building->transform()->position(), 0.0f);
    building->ChangeHealth(-kDamage);
  }
}

void BirdProp17Entity::Fields(engine::FieldVisitor& v) {
  BirdPropEntity::Fields(v);
  v("effectPrefab", effectPrefab);
  v("_currentTime", _currentTime);
}

}  // namespace Prop::Entity::Prop
