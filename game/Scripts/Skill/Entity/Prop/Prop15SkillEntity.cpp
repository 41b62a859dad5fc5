/*
 * Releases a stream of bullets from the prop. A use starts a coroutine that creates one bullet per
 * step and leaves its motion to two chained tweens, so many bullets move at once.
 */
#include "Scripts/Skill/Entity/Prop/Prop15SkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Prop::Prop15SkillEntity);

namespace Skill::Entity::Prop {

void Prop15SkillEntity::OnUse() { StartCoroutine(Drop()); }

engine::Routine Prop15SkillEntity::Drop() {
  for (int i = 0; i < kBullets; ++i) {
    // Read anew for each bullet, so the drops follow a moving prop and end once it is gone.
    auto* prop = propEntity.get();
    if (!prop) co_return;
    const engine::Vector3 b = prop->transform()->position();
    if (engine::GameObject* bullet = bulletPrefab ? engine::Instantiate(bulletPrefab.get(), b, 0.0f) : nullptr) {
      engine::Ref<engine::Transform> t = bullet->transform();
      const float u = engine::Random::Range(-1.0f, 1.0f);
      // From (2, 3) with u = -0.4 the bullet rises to (1.6, 3.5), then sinks to (1.6, -1.5). The
      // callback holds a Ref because the bullet may be gone by then.
      engine::DoMove(t.get(), {b.x + u, b.y + 0.5f, 0}, 0.5f).OnComplete([t] {
        if (!t) return;
        const engine::Vector3 p = t->position();
        engine::DoMove(t.get(), {p.x, p.y - 5, 0}, 4.0f);
      });
    }
    co_await engine::WaitForSeconds(kInterval);
  }
}

void Prop15SkillEntity::Fields(engine::FieldVisitor& v) {
  PropSkillEntity::Fields(v);
  v("bulletPrefab", bulletPrefab);
}

}  // namespace Skill::Entity::Prop
