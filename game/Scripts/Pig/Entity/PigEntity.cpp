/*
 * Turns hard contacts into health loss and takes a dying pig out of the level's bookkeeping.
 * Contact damage goes through ChangeHealth, which also refreshes the boss's health display. The
 * HUD and the level manager are each tested before use, so either may be absent.
 */
#include "Scripts/Pig/Entity/PigEntity.h"

#include <algorithm>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Entity/UI/GameMainBoxEntity.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Pig::Entity::PigEntity);

namespace Pig::Entity {
void PigEntity::OnStart() {
  bodyType = Level::Enum::BodyType::Pig;
  // BoomSmoke reads the LevelCommonManager instance, so that component's Awake must have run by
  // now, or deathPrefab gets null.
  deathPrefab = Level::Static::LevelCommonManager::BoomSmoke();
}

void PigEntity::ChangeHealth(float value, Level::Enum::DamageType damageType) {
  // Comes first, so that the HUD is refreshed after the base class has handled the change.
  BaseBody::ChangeHealth(value, damageType);
  // Also after the change that has just killed the boss: its object is there until the frame ends.
  if (!isBoss) return;
  if (auto& hud = Vimo::VimoConstant::gameMainBox) hud->UpdateBossHealth();
}

void PigEntity::OnDeath() {
  if (isBoss)
    if (auto& hud = Vimo::VimoConstant::gameMainBox) hud->CloseBossHealth();
  Level::Static::EffectSound::Play(deathSound);
  if (auto& level = Prop::Manager::LevelAssetManager::Instance) {
    level->birdLastInfoStruct.killPigCount += 1;
    // At once, so that the end-of-wave check of this very frame sees the pig gone.
    auto& pigs = level->pigList;
    auto it = std::find_if(pigs.begin(), pigs.end(), [this](const auto& p) { return p.get() == this; });
    // A pig that is not in the list is still counted above; erasing end() would be undefined.
    if (it != pigs.end()) pigs.erase(it);
  }
}

void PigEntity::OnMyCollisionEnter(const engine::Collision2D& col) {
  const float s = col.relativeVelocity.Magnitude();
  // Slower contacts cost nothing and make no sound. From the threshold up the whole speed counts,
  // not just the excess: a contact at twice kCollisionSpeed passes on twice the loss of one
  // exactly at it.
  if (s < Prop::Entity::BirdEntity::kCollisionSpeed) return;
  Level::Static::EffectSound::Play(collisionSoundList);
  ChangeHealth(-Prop::Entity::BirdEntity::kDamagePerSpeed * s, Level::Enum::DamageType::Default);
}

float PigEntity::GetCurrentBirdDistance() const {
  return Prop::Entity::BirdEntity::FlyingBirdDistance(transform()->position());
}

void PigEntity::Fields(engine::FieldVisitor& v) {
  BaseBody::Fields(v);
  v("isBoss", isBoss);
  v("collisionSoundList", collisionSoundList);
  v("oinkSoundList", oinkSoundList);
  v("deathSound", deathSound);
}

}  // namespace Pig::Entity
