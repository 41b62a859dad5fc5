#pragma once
// A pig: the level's target. Pays for its own contacts, counts its death for the current bird's
// turn and leaves the level's pig list at once when it dies; one pig of a wave may be the boss.
#include <memory>
#include <vector>

#include "Scripts/Level/Entity/Score/BaseBody.h"

namespace engine {
class AudioClip;
}

namespace Pig::Entity {

class PigEntity : public Level::Entity::Score::BaseBody {
  ENGINE_CLASS(PigEntity, "Pig.Entity.PigEntity")
 public:
  bool isBoss = false;
  std::vector<std::shared_ptr<engine::AudioClip>> collisionSoundList;
  std::vector<std::shared_ptr<engine::AudioClip>> oinkSoundList;
  std::shared_ptr<engine::AudioClip> deathSound;

  void ChangeHealth(float value, Level::Enum::DamageType damageType = Level::Enum::DamageType::Default) override;
  // The distance (x, y) to the level's current bird while it flies; the largest float otherwise.
  float GetCurrentBirdDistance() const;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnAwake() override {}
  void OnStart() override;
  void OnUpdate() override {}
  void OnDeath() override;
  void OnMyCollisionEnter(const engine::Collision2D& col) override;
};

}  // namespace Pig::Entity
