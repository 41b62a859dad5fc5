#include "Scripts/Level/Entity/Score/BaseBody.h"

#include <algorithm>
#include <cstdio>

#include "Scripts/Level/Entity/Score/ScoreEffectEntity.h"
#include "Scripts/Level/Entity/Score/ScoreEntity.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Util/Debug.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Level::Entity::Score {
namespace {

std::string OneDecimal(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}

}  // namespace

engine::SpriteRenderer* BaseBody::SpriteRenderer() const { return _spriteRenderer.get(); }
void BaseBody::SetSpriteRenderer(engine::SpriteRenderer* r) { _spriteRenderer = r; }
engine::Rigidbody2D* BaseBody::Rigidbody() const { return _rigidbody.get(); }
void BaseBody::SetRigidbody(engine::Rigidbody2D* rb) { _rigidbody = rb; }

void BaseBody::Awake() {
  _spriteRenderer = GetComponent<engine::SpriteRenderer>();
  _rigidbody = GetComponent<engine::Rigidbody2D>();
  // The body owns a record of its own, so that changes to it never touch the template.
  if (score) score = engine::Instantiate(score.get(), transform());
  OnAwake();
}

void BaseBody::Start() {
  OnStart();
  currentHealth = maxHealth;
}

void BaseBody::Update() { OnUpdate(); }

void BaseBody::OnCollisionEnter2D(const engine::Collision2D& col) {
  if (Level::Static::LevelCommonManager::DamageLocked()) return;
  // Contacts of the frame in which the body died still arrive; it is out of the game already.
  if (dead_) return;
  OnMyCollisionEnter(col);
}

float BaseBody::OnChangeHealthBeforeHandle(float value, Level::Enum::DamageType) { return value; }

void BaseBody::ChangeHealth(float value, Level::Enum::DamageType damageType) {
  ApplyHealthChange(value, damageType, true);
}

void BaseBody::ApplyHealthChange(float value, Level::Enum::DamageType damageType, bool chooseSprite) {
  // A dead body takes no more changes: no effect, no log, no sprite, no second death.
  if (dead_ || currentHealth <= 0) return;
  float a = OnChangeHealthBeforeHandle(value, damageType);
  if (a == 0) a = 0;  // a negative zero logs as +0.0, like any other change of nothing
  currentHealth = std::clamp(currentHealth + a, 0.0f, std::max(maxHealth, 0.0f));

  if (reduceHealthEffectPrefab && a < 0)
    engine::Instantiate(reduceHealthEffectPrefab.get(), transform()->position(), 0.0f);

  Util::Debug::Log(name + "血量" + OneDecimal(currentHealth) + "(" + (a >= 0 ? "+" : "") + OneDecimal(a) + ")",
                   gameObject()->tag);

  if (chooseSprite && !imgList.empty()) {
    int i = HealthSpriteIndex(maxHealth > 0 ? currentHealth / maxHealth : 0.0f, static_cast<int>(imgList.size()));
    if (auto* r = _spriteRenderer.get(); r && i >= 0) r->sprite = imgList[static_cast<size_t>(i)];
  }

  if (currentHealth <= 0) Death();
}

int BaseBody::HealthSpriteIndex(float fraction, int n) {
  if (n < 1) return -1;
  float t = fraction;
  if (!(t > 0)) t = 0.01f;  // NaN included
  const float step = 1.0f / static_cast<float>(n);
  float d = 1.0f;
  int i = -1;
  // Bounded by the last sprite: a fraction the steps never pass (rounding) shows it.
  do {
    d -= step;
    ++i;
  } while (!(d < t) && i < n - 1);
  return i;
}

void BaseBody::Death() {
  if (dead_) return;
  dead_ = true;
  OnDeath();
  const engine::Vector3 at = transform()->position();
  if (deathPrefab) engine::Instantiate(deathPrefab.get(), at, 0.0f);
  if (ScoreEntity* record = score.get()) {
    auto& common = Level::Static::LevelCommonManager::Instance;
    if (common && common->scoreEffectPrefab) {
      engine::GameObject* picture = engine::Instantiate(common->scoreEffectPrefab.get(), at, 0.0f);
      if (picture)
        if (auto* effect = picture->GetComponent<ScoreEffectEntity>()) effect->img = record->img;
    }
    if (auto& level = Prop::Manager::LevelAssetManager::Instance) level->ChangeScore(record->value);
  }
  engine::Destroy(gameObject());
}

void BaseBody::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("id", id);
  v("name", name);
  v("maxHealth", maxHealth);
  v("currentHealth", currentHealth);
  v("speed", speed);
  v("imgList", imgList);
  v("reduceHealthEffectPrefab", reduceHealthEffectPrefab);
  v("score", score);
  v("bodyType", bodyType);
  v("deathPrefab", deathPrefab);
}

}  // namespace Level::Entity::Score
