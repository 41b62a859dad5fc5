#pragma once
// The pink bird's bubble: the body loses its gravity, then drifts upward faster and faster,
// tinted magenta, until the buff ends; then it falls under normal gravity (scale 1, whatever it
// was before) and the tint fades back out.
#include "Talvoreth_BuffSystem/BuffSystem/Buff.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace MyBuff::Entity {

class Buff7GravityInversion : public Talvoreth::BuffSystem::Buff {
  ENGINE_CLASS(Buff7GravityInversion, "MyBuff.Entity.Buff7GravityInversion")
 public:
  static constexpr float kTickInterval = 0.3f;
  static constexpr float kTintSeconds = 0.5f;

  void OnBuffStart() override;
  void OnBuffRemove() override;
  void OnBuffModifyLayer(int) override {}
  void Reset() override {}
  void OnBuffTickEffect() override;

 private:
  engine::Ref<engine::Rigidbody2D> _rigidbody;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Tween tint_;
};

}  // namespace MyBuff::Entity
