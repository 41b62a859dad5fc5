#pragma once
// The character's body. A change that would kill it leaves it at 1 health instead and starts
// its dying: the "BigEye" skin, its dying sound on the character's voice, the behaviour tree
// stopped and the queues emptied, layer 0, the collider kept on, and a slow fall. The body then
// dies at its first contact with anything but a bird, or 5 s later. Once dying, no health change
// reaches it. On every level numbered 21 it starts with 9999999 health.
#include <memory>

#include "Scripts/Level/Entity/Score/BaseBody.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
}

namespace Borrak::Entity::Body {

class BorrakBaseBody : public Level::Entity::Score::BaseBody {
  ENGINE_CLASS(BorrakBaseBody, "Borrak.Entity.Body.BorrakBaseBody")
 public:
  static constexpr float kLevel21Health = 9999999;
  static constexpr float kDyingSeconds = 5;

  std::shared_ptr<engine::AudioClip> dyingSound;

  bool IsDying() const { return _isDying; }
  void IsDying(bool value) { _isDying = value; }
  bool IsDeath() const { return _isDeath; }
  void IsDeath(bool value) { _isDeath = value; }

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override {}
  void OnStart() override;
  void OnUpdate() override {}
  void OnDeath() override {}
  void OnMyCollisionEnter(const engine::Collision2D& col) override;
  float OnChangeHealthBeforeHandle(float value, Level::Enum::DamageType damageType) override;

 private:
  engine::Routine Dying();

  bool _isDying = false;
  bool _isDeath = false;
};

}  // namespace Borrak::Entity::Body
