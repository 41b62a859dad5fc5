#pragma once
// The bird: a body with a state, a skill, the prop it carries, its sounds and flight timers.
// It takes collision damage only in flight, can't be killed by collision damage until two
// seconds after its first contact, and keeps at least 1 health while held on the slingshot.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Bird/Enum/BirdState.h"
#include "Scripts/Level/Entity/Score/BaseBody.h"

namespace engine {
class AudioClip;
}
namespace Skill::Entity {
class BirdSkillEntity;
}
namespace Prop::State {
class IBirdState;
}

namespace Prop::Entity {

class BirdPropEntity;

class BirdEntity : public Level::Entity::Score::BaseBody {
  ENGINE_ABSTRACT_CLASS("Prop.Entity.BirdEntity")
 public:
  static constexpr float kCollisionSpeed = 1.0f;  // slower contacts cost nothing
  static constexpr float kDamagePerSpeed = 10.0f;
  static constexpr float kCollisionGraceTime = 2.0f;  // after the first contact

  std::string imgName;
  ::Prop::Enum::BirdState stateType = ::Prop::Enum::BirdState::Idle;
  engine::Ref<Skill::Entity::BirdSkillEntity> skill;  // template skill; at creation its own child
  engine::Ref<BirdPropEntity> prop;
  std::vector<std::shared_ptr<engine::AudioClip>> idleSoundList;
  std::shared_ptr<engine::AudioClip> selectSound;
  std::shared_ptr<engine::AudioClip> flyingSound;
  std::vector<std::shared_ptr<engine::AudioClip>> collisionSoundList;
  float launchTime = 0;                               // seconds in flight
  bool isCollision = false;                           // had a contact in flight
  float afterCollisionTime = 0;                       // seconds in flight since the first contact
  bool isEffect = false;                              // a scripted effect moves the bird: no stop rule
  std::shared_ptr<::Prop::State::IBirdState> _state;  // not copied with the object

  // The distance (x, y) from `from` to the level's current bird while it flies; the largest
  // finite float when there is no current bird or it is not in flight.
  static float FlyingBirdDistance(engine::Vector3 from);

  // Leaves the bound state, binds the shared object for `state` and enters it.
  void UpdateState(::Prop::Enum::BirdState state);

  void Fields(engine::FieldVisitor& v) override;
  void OnDestroy() override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void OnDeath() override;
  void OnMyCollisionEnter(const engine::Collision2D& col) override;
  float OnChangeHealthBeforeHandle(float value, Level::Enum::DamageType damageType) override;

  // The contact rule of every bird in flight (mark, prop hook, own collision damage).
  void BirdContactRule(const engine::Collision2D& col);
  // This bird is the level's current bird and the player holds the slingshot.
  bool IsHeldOnSlingshot() const;
  // A held bird that leaves the game lets go of the slingshot.
  void ReleaseHoldIfCurrent();
};

}  // namespace Prop::Entity
