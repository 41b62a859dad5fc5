/*
 * Runs a prop's life from creation to its end and holds the launch effects that several kinds
 * share. Awake gives the prop its own skill, OnUpdate keeps the prop on its bird, and DrawBow
 * links the skill to both. The kinds end themselves by calling Death from their hooks.
 */
#include "Scripts/Prop/Entity/BirdPropEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Skill/Entity/BirdSkillEntity.h"
#include "Scripts/Skill/Entity/PropSkillEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/tween/TweenShortcuts.h"

namespace Prop::Entity {

std::string BirdPropEntity::SkillTemplatePath(int id) {
  return "Prefabs/Skill/Prop/Prop" + std::to_string(id) + "Skill";
}

void BirdPropEntity::Awake() {
  // The reference first names a template; storing the new child in its place keeps DrawBow's
  // writes off that template.
  if (skill) {
    skill = engine::Instantiate(skill.get(), transform());
    return;
  }
  // A prop that names no skill takes the one its number names, if there is one.
  if (engine::GameObject* tmpl = engine::Resources::LoadPrefab(SkillTemplatePath(id)))
    if (auto* s = tmpl->GetComponent<Skill::Entity::PropSkillEntity>()) skill = engine::Instantiate(s, transform());
}

void BirdPropEntity::Start() {
  // Set before OnStart, so a kind that overrides OnStart can still choose another effect.
  deathPrefab = Level::Static::LevelCommonManager::BoomSmoke();
  OnStart();
}

void BirdPropEntity::Update() { OnUpdate(); }

void BirdPropEntity::OnUpdate() {
  if (auto* bird = birdEntity.get()) transform()->setPosition(bird->transform()->position());
}

void BirdPropEntity::Death() {
  // A prop whose own reaction has ended it may be ended again by the level flow in the same frame.
  if (dead_) return;
  // Set before OnDeath, so a Death call made from inside that hook returns at once.
  dead_ = true;
  OnDeath();
  if (deathPrefab) engine::Instantiate(deathPrefab.get(), transform()->position(), 0.0f);
  engine::Destroy(gameObject());
}

void BirdPropEntity::DrawBow() {
  if (auto* s = skill.get()) {
    s->propEntity = this;
    s->birdEntity = birdEntity.get();
  }
}

void BirdPropEntity::PlayDefaultSound() const { Level::Static::EffectSound::Play(defaultSound); }

void BirdPropEntity::TenfoldBirdHealth() const {
  auto* bird = birdEntity.get();
  if (!bird) return;
  bird->maxHealth *= 10;
  // Full health follows the new maximum: a bird at 30 of 100 goes to 1000 of 1000.
  bird->currentHealth = bird->maxHealth;
}

void BirdPropEntity::GrowBird() const {
  auto* bird = birdEntity.get();
  if (!bird) return;
  // The target is fixed when the tween starts: a scale of 0.8 heads for 1.2.
  engine::DoScale(bird->transform(), bird->transform()->localScale() * 1.5f, 1.0f);
}

void BirdPropEntity::AddBirdSkillUse() const {
  auto* bird = birdEntity.get();
  auto* s = bird ? bird->skill.get() : nullptr;
  if (!s || s->count == Skill::Entity::SkillEntity::kUnlimited) return;
  // A count of 2 becomes 3, 0 becomes 1, and -3 becomes 1.
  s->count = s->count < Skill::Entity::SkillEntity::kUnlimited ? 1 : s->count + 1;
}

void BirdPropEntity::SetDoubleScore(bool on) {
  if (auto* common = Level::Static::LevelCommonManager::Instance.get()) common->doubleScore = on;
}

void BirdPropEntity::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("id", id);
  v("name", name);
  v("desc", desc);
  v("price", price);
  v("skill", skill);
  v("defaultSound", defaultSound);
  v("birdEntity", birdEntity);
  v("deathPrefab", deathPrefab);
}

}  // namespace Prop::Entity
