/*
 * Swaps in the picture at the start, then sets off a fade, a rise and a delayed destruction that
 * share one duration, so the object goes just as both tweens reach their end.
 */
#include "Scripts/Level/Entity/Score/ScoreEffectEntity.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_CLASS(Level::Entity::Score::ScoreEffectEntity);

namespace Level::Entity::Score {

void ScoreEffectEntity::Start() {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (renderer) {
    // Without a picture the effect shows nothing, but it still rises and goes.
    renderer->sprite = img;
    engine::DoColor(renderer, engine::Color(1, 1, 1, 0), kDuration);
  }
  engine::Vector3 p = transform()->position();
  // The target is absolute and sets z to 0: a picture at y 1.2 ends at 1.7.
  engine::DoMove(transform(), engine::Vector3(p.x, p.y + kRise, 0), kDuration);
  engine::Destroy(gameObject(), kDuration);
}

void ScoreEffectEntity::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("img", img);
}

}  // namespace Level::Entity::Score
