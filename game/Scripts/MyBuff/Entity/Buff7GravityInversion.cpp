/*
 * Takes the holder's body to gravity scale 0 at the start, lets each tick push the scale further
 * below zero, and sets it to 1 at removal. The body and the sprite are looked up in OnBuffStart
 * and kept; later steps skip whichever is absent.
 */
#include "Scripts/MyBuff/Entity/Buff7GravityInversion.h"

#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_CLASS(MyBuff::Entity::Buff7GravityInversion);

namespace MyBuff::Entity {

namespace {
// Red and blue at 255: the tint saturates them whatever the picture.
const engine::Color kMagenta{255, 0, 255, 1};
const engine::Color kNoTint{0, 0, 0, 1};
}  // namespace

void Buff7GravityInversion::OnBuffStart() {
  auto* holder = Target() ? Target()->gameObject() : nullptr;
  if (!holder) return;
  _rigidbody = holder->GetComponent<engine::Rigidbody2D>();
  _spriteRenderer = holder->GetComponent<engine::SpriteRenderer>();
  // Zeroed before the ticks start, because each tick adds to the scale it finds.
  if (_rigidbody) _rigidbody->setGravityScale(0);
  StartBuffTickEffect(kTickInterval);
  if (_spriteRenderer) tint_ = engine::DoColor(_spriteRenderer.get(), "_AddColor", kMagenta, kTintSeconds);
}

void Buff7GravityInversion::OnBuffTickEffect() {
  // Each step is negative, so the scale only falls: ten ticks, 3 s at kTickInterval, take it from
  // 0 to between -1 and -0.5.
  if (_rigidbody) _rigidbody->setGravityScale(_rigidbody->gravityScale() + engine::Random::Range(-0.1f, -0.05f));
}

void Buff7GravityInversion::OnBuffRemove() {
  if (_rigidbody) _rigidbody->setGravityScale(1);
  if (_spriteRenderer) {
    tint_.Kill();  // a buff shorter than the fade-in: the fade-out alone decides the colour
    tint_ = engine::DoColor(_spriteRenderer.get(), "_AddColor", kNoTint, kTintSeconds);
  }
}

}  // namespace MyBuff::Entity
