/*
 * Finds the skill's bird once, on awake, and gives derived skills two helpers that work through
 * that link and do nothing once the bird is gone.
 */
#include "Scripts/Skill/Entity/BirdSkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/render/SpriteRenderer.h"

namespace Skill::Entity {

// A derived class that overrides this must call it, or birdEntity isn't looked up.
void BirdSkillEntity::OnAwake() { birdEntity = GetComponentInParent<Prop::Entity::BirdEntity>(); }

engine::GameObject* BirdSkillEntity::SpawnAtBird(const engine::Ref<engine::GameObject>& prefab,
                                                 engine::Vector3 offset) const {
  auto* bird = birdEntity.get();
  if (!bird || !prefab) return nullptr;
  // The offset is added in world axes, so the bird's rotation doesn't turn it.
  engine::Vector3 at = bird->transform()->position() + offset;
  return engine::Instantiate(prefab.get(), at, 0.0f);
}

void BirdSkillEntity::SetBirdSprite(const std::shared_ptr<engine::Sprite>& sprite) const {
  auto* bird = birdEntity.get();
  if (!bird || !sprite) return;
  if (auto* r = bird->SpriteRenderer()) r->sprite = sprite;
}

}  // namespace Skill::Entity
