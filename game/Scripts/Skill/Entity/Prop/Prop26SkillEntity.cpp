/*
 * Sends out rings of bullets from the prop, one ring per pass of a coroutine started on use. The
 * prop is looked up again for each bullet, so the rings follow it, and the coroutine ends at the
 * next ring once it is gone.
 */
#include "Scripts/Skill/Entity/Prop/Prop26SkillEntity.h"

#include <cmath>
#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Prop::Prop26SkillEntity);

namespace Skill::Entity::Prop {

void Prop26SkillEntity::OnUse() { StartCoroutine(Rings()); }

engine::Routine Prop26SkillEntity::Rings() {
  constexpr float kTwoPi = 6.2831855f;
  constexpr float kDegrees = 57.29578f;
  for (int j = 0; j < kRings; ++j) {
    if (!propEntity) co_return;
    for (int i = 0; i < numSpheres; ++i) {
      // The sound player's guard keeps one sound per ring (and the first ring's to the use's own).
      Level::Static::EffectSound::Play(useSound);
      auto* prop = propEntity.get();
      if (!prop || !bulletPrefab) break;
      // Bullets share the full circle evenly: with 36 of them, i = 9 gives a quarter turn, so the
      // target is radius units straight up. With numSpheres at 0 the loop body, and so this
      // division, never runs.
      const float a = static_cast<float>(i) * kTwoPi / static_cast<float>(numSpheres);
      engine::GameObject* bullet = engine::Instantiate(bulletPrefab.get(), prop->transform()->position(), 0.0f);
      if (!bullet) continue;
      // Only the facing takes the ring's turn: that same bullet faces 90 degrees in ring 0 and 150
      // in ring 1.
      bullet->transform()->setRotation(a * kDegrees + static_cast<float>(j) * 60);
      const engine::Vector3 p = prop->transform()->position();
      engine::DoMove(bullet->transform(), {p.x + radius * std::cos(a), p.y + radius * std::sin(a), p.z}, 0.5f);
    }
    co_await engine::WaitForSeconds(kRingInterval);
  }
}

void Prop26SkillEntity::Fields(engine::FieldVisitor& v) {
  PropSkillEntity::Fields(v);
  v("bulletPrefab", bulletPrefab);
  v("numSpheres", numSpheres);
  v("radius", radius);
}

}  // namespace Skill::Entity::Prop
