#pragma once
// The base of every level object with health: birds, pigs, buildings and the character's body.
// It owns the one rule by which every health change is applied (filter, clamp, hurt effect,
// log, health sprite, death at 0), the death steps with the score payment, and the gate that
// keeps contacts away from the body's own contact handler while the level's damage lock is on.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Level/Enum/BodyType.h"
#include "Scripts/Level/Enum/DamageType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Rigidbody2D;
}  // namespace engine

namespace Level::Entity::Score {

class ScoreEntity;

class BaseBody : public engine::Component {
  ENGINE_ABSTRACT_CLASS("Level.Entity.Score.BaseBody")
 public:
  int id = 0;        // template id; 0: not registered
  std::string name;  // first word of the health log line
  float maxHealth = 0;
  float currentHealth = 0;                               // filled with maxHealth before the first frame
  float speed = 0;                                       // a bird's launch factor
  std::vector<std::shared_ptr<engine::Sprite>> imgList;  // health sprites, full health first
  engine::Ref<engine::GameObject> reduceHealthEffectPrefab;
  engine::Ref<ScoreEntity> score;  // template record; at creation its own child instance
  Level::Enum::BodyType bodyType = Level::Enum::BodyType::Bird;
  engine::Ref<engine::GameObject> deathPrefab;

  // The cached own components.
  engine::SpriteRenderer* SpriteRenderer() const;
  void SetSpriteRenderer(engine::SpriteRenderer* r);
  engine::Rigidbody2D* Rigidbody() const;
  void SetRigidbody(engine::Rigidbody2D* rb);

  // A signed health change (negative is damage). Ignored once the body is dead.
  virtual void ChangeHealth(float value, Level::Enum::DamageType damageType = Level::Enum::DamageType::Default);
  // Removes the body: OnDeath, death effect, score payment, destruction at the end of the frame.
  // Runs once per body; later calls (same frame or not) do nothing.
  void Death();
  // Death has run (the object goes at the end of the frame).
  bool isDead() const { return dead_; }

  // Which health sprite a fraction of health shows with n sprites (the stepping rule, in single
  // precision; t <= 0 counts as 0.01). -1 when n < 1.
  static int HealthSpriteIndex(float fraction, int n);

  // Engine callbacks, which drive the hooks below.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& col) override;
  void Fields(engine::FieldVisitor& v) override;

 protected:
  virtual void OnAwake() = 0;
  virtual void OnStart() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnDeath() = 0;
  virtual void OnMyCollisionEnter(const engine::Collision2D& col) = 0;
  // May alter a change before it is applied; the base passes it unchanged.
  virtual float OnChangeHealthBeforeHandle(float value, Level::Enum::DamageType damageType);

  // Steps 1-5 and 7 of a health change, with or without the sprite step (the inflated orange
  // bird keeps its picture).
  void ApplyHealthChange(float value, Level::Enum::DamageType damageType, bool chooseSprite);

  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<engine::Rigidbody2D> _rigidbody;

 private:
  bool dead_ = false;
};

}  // namespace Level::Entity::Score
