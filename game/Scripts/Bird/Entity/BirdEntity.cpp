#include "Scripts/Bird/Entity/BirdEntity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Scripts/Bird/State/AbstractBirdState.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Skill/Entity/BirdSkillEntity.h"
#include "Scripts/Util/Debug.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody2D.h"

namespace Prop::Entity {

using Prop::Enum::BirdState;

void BirdEntity::OnAwake() {
  _rigidbody = GetComponent<engine::Rigidbody2D>();
  deathPrefab = Level::Static::LevelCommonManager::BoomSmoke();
  // A copy of a live bird (the blue bird's split) already carries its own copy of the skill's
  // object; only a skill from a template gets an instance of its own.
  if (auto* s = skill.get(); s && !s->transform()->IsChildOf(transform())) skill = engine::Instantiate(s, transform());
}

void BirdEntity::OnUpdate() {
  if (_state) _state->OnUpdate();
}

void BirdEntity::OnDeath() {
  ReleaseHoldIfCurrent();
  if (auto* p = prop.get()) p->OnBirdDeath();
}

void BirdEntity::OnDestroy() {
  // Gone without Death (a scene change, a direct destroy): let go of the slingshot all the same.
  ReleaseHoldIfCurrent();
}

void BirdEntity::ReleaseHoldIfCurrent() {
  auto& level = Prop::Manager::LevelAssetManager::Instance;
  if (!level || !level->holdSlingshot) return;
  BirdEntity* current = level->currentBirdEntity.get();
  // While this object is being destroyed its handles already read as absent.
  if (current == this || (current == nullptr && level->currentBirdObj.get() == nullptr)) level->holdSlingshot = false;
}

void BirdEntity::UpdateState(BirdState state) {
  if (_state) _state->OnExit();
  stateType = state;
  auto it = Level::Static::LevelCommonStatic::birdStateDic.find(state);
  if (it == Level::Static::LevelCommonStatic::birdStateDic.end() || !it->second) {
    _state = nullptr;
    Util::Debug::LogError("鸟的状态对象不存在(" + std::to_string(static_cast<int>(state)) +
                          ")：对象模板注册表尚未初始化");
    return;
  }
  _state = it->second;
  if (auto* shared = dynamic_cast<Prop::State::AbstractBirdState*>(_state.get())) shared->birdEntity = this;
  _state->OnEnter();
}

float BirdEntity::FlyingBirdDistance(engine::Vector3 from) {
  auto& level = Prop::Manager::LevelAssetManager::Instance;
  BirdEntity* bird = level ? level->currentBirdEntity.get() : nullptr;
  if (!bird || bird->stateType != BirdState::Launch) return std::numeric_limits<float>::max();
  engine::Vector3 at = bird->transform()->position();
  return engine::Vector2::Distance({at.x, at.y}, {from.x, from.y});
}

bool BirdEntity::IsHeldOnSlingshot() const {
  auto& level = Prop::Manager::LevelAssetManager::Instance;
  return level && level->holdSlingshot && level->currentBirdEntity.get() == this;
}

void BirdEntity::OnMyCollisionEnter(const engine::Collision2D& col) { BirdContactRule(col); }

void BirdEntity::BirdContactRule(const engine::Collision2D& col) {
  if (stateType != BirdState::Launch) return;
  isCollision = true;
  if (auto* p = prop.get()) p->OnMyCollisionEnter(col);
  const float s = col.relativeVelocity.Magnitude();
  if (s < kCollisionSpeed) return;
  float d = kDamagePerSpeed * s;
  // Within the grace time a hit can't kill the bird; the cap never turns into a heal.
  if (afterCollisionTime <= kCollisionGraceTime && d >= currentHealth) d = std::max(0.0f, currentHealth - 1);
  Level::Static::EffectSound::Play(collisionSoundList);
  ChangeHealth(-d, Level::Enum::DamageType::Default);
}

float BirdEntity::OnChangeHealthBeforeHandle(float value, Level::Enum::DamageType) {
  // Held on the slingshot a bird keeps at least 1 health; heals pass untouched.
  if (value < 0 && stateType == BirdState::Preparation && IsHeldOnSlingshot() && std::fabs(value) >= currentHealth)
    return -std::max(0.0f, currentHealth - 1);
  return value;
}

void BirdEntity::Fields(engine::FieldVisitor& v) {
  BaseBody::Fields(v);
  v("imgName", imgName);
  v("stateType", stateType);
  v("skill", skill);
  v("prop", prop);
  v("idleSoundList", idleSoundList);
  v("selectSound", selectSound);
  v("flyingSound", flyingSound);
  v("collisionSoundList", collisionSoundList);
  v("launchTime", launchTime);
  v("isCollision", isCollision);
  v("afterCollisionTime", afterCollisionTime);
  v("isEffect", isEffect);
}

}  // namespace Prop::Entity
