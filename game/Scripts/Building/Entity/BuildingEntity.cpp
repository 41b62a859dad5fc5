/*
 * Turns physical contacts into sound and damage for a building. BaseBody drives it: its Start
 * calls OnStart before filling the health, its collision entry passes on the contacts it lets
 * through, and its health change asks OnChangeHealthBeforeHandle for the final amount. A hard hit
 * thus goes out through ChangeHealth and may come back as OnDeath.
 */
#include "Scripts/Building/Entity/BuildingEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Building::Entity::BuildingEntity);

namespace Building::Entity {

using Building::Enum::BuildingType;

void BuildingEntity::OnStart() {
  bodyType = Level::Enum::BodyType::Building;
  // Whatever Fields loaded into buildingType is replaced here; the index decides.
  buildingType = static_cast<BuildingType>(buildingTypeIndex);
  deathPrefab = Level::Static::LevelCommonManager::BoomSmoke();
}

void BuildingEntity::OnDeath() { Level::Static::EffectSound::Play(deathSoundList); }

void BuildingEntity::OnMyCollisionEnter(const engine::Collision2D& col) {
  // A handler may add or remove handlers; this contact goes to those there when it came.
  const std::vector<CollisionHandler> handlers = collisionCallback;
  for (const auto& handler : handlers)
    if (handler) handler(col);
  const float s = col.relativeVelocity.Magnitude();
  // The handlers have already run, even for a soft touch; below this speed there is neither sound
  // nor damage.
  if (s < Prop::Entity::BirdEntity::kCollisionSpeed) return;
  Level::Static::EffectSound::Play(collisionSoundList);
  // The loss grows in proportion to the speed. If a handler has already killed the body,
  // ChangeHealth ignores this.
  ChangeHealth(-Prop::Entity::BirdEntity::kDamagePerSpeed * s, Level::Enum::DamageType::Default);
}

float BuildingEntity::OnChangeHealthBeforeHandle(float value, Level::Enum::DamageType damageType) {
  // Only losses are cancelled: a blast's -500 becomes 0, while a positive change passes.
  if (value < 0 && buildingType == BuildingType::ExplosionProof && damageType == Level::Enum::DamageType::Explosion)
    return 0;
  return value;
}

float BuildingEntity::GetCurrentBirdDistance() const {
  return Prop::Entity::BirdEntity::FlyingBirdDistance(transform()->position());
}

void BuildingEntity::Fields(engine::FieldVisitor& v) {
  BaseBody::Fields(v);
  v("buildingType", buildingType);
  v("buildingTypeIndex", buildingTypeIndex);
  v("collisionSoundList", collisionSoundList);
  v("deathSoundList", deathSoundList);
}

}  // namespace Building::Entity

namespace Building::Enum {

const char* BuildingTypeName(BuildingType type) {
  switch (type) {
    case BuildingType::Default:
      return "Default";
    case BuildingType::Wooden:
      return "Wooden";
    case BuildingType::Stone:
      return "Stone";
    case BuildingType::Glass:
      return "Glass";
    case BuildingType::ExplosionProof:
      return "ExplosionProof";
    case BuildingType::Flight:
      return "Flight";
    case BuildingType::Metal:
      return "Metal";
  }
  // An index such as 9 survives the cast in OnStart and ends here.
  return "";
}

}  // namespace Building::Enum
