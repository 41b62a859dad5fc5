#pragma once
// Base of the bird skills: a child object of its bird, fired by the player's tap in flight.
#include <memory>

#include "Scripts/Skill/Entity/SkillEntity.h"
#include "engine/core/GameObject.h"

namespace engine {
class Sprite;
}
namespace Prop::Entity {
class BirdEntity;
}

namespace Skill::Entity {

class BirdSkillEntity : public SkillEntity {
  ENGINE_ABSTRACT_CLASS("Skill.Entity.BirdSkillEntity")
 public:
  // The bird on this object or its nearest ancestor; filled at creation.
  engine::Ref<::Prop::Entity::BirdEntity> birdEntity;

 protected:
  // Instantiates `prefab` at the bird's world position, no rotation, no parent. An absent
  // template (or bird) spawns nothing, and the skill goes on with its other steps.
  engine::GameObject* SpawnAtBird(const engine::Ref<engine::GameObject>& prefab, engine::Vector3 offset = {}) const;
  // Shows `sprite` on the bird's own sprite renderer (an absent sprite leaves the picture).
  void SetBirdSprite(const std::shared_ptr<engine::Sprite>& sprite) const;

  void OnAwake() override;
  void OnStart() override {}
  void OnUpdate() override {}
};

}  // namespace Skill::Entity
