/*
 * Fires one bullet from the prop on use, aimed by way of the nearest pig. The bullet is created
 * before a pig is sought, so it appears even when there is no target.
 */
#include "Scripts/Skill/Entity/Prop/Prop22SkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Util/Debug.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Prop::Prop22SkillEntity);

namespace Skill::Entity::Prop {

void Prop22SkillEntity::OnUse() {
  auto* bird = birdEntity.get();
  auto* prop = propEntity.get();
  if (!bird || !prop || !bulletPrefab) return;
  engine::GameObject* bullet = engine::Instantiate(bulletPrefab.get(), prop->transform()->position(), 0.0f);
  if (!bullet) return;
  const engine::Vector2 b = bird->transform()->position();
  auto* pig = NearestPig(b);
  if (!pig) return;  // the bullet keeps its template's velocity
  auto* rb = bullet->GetComponent<engine::Rigidbody2D>();
  if (!rb) {
    Util::Debug::LogError("道具技能22：子弹模板" + bulletPrefab->name + "没有 Rigidbody2D，子弹不会飞向猪。");
    return;
  }
  // The direction is measured from the bird, not the bullet: with the bird at (0, 0) and the pig
  // at (10, 0), the bullet flies at (20, 0) wherever the prop is.
  rb->setVelocity(Direction(b, pig->transform()->position()) * kSpeed);
}

void Prop22SkillEntity::Fields(engine::FieldVisitor& v) {
  PropSkillEntity::Fields(v);
  v("bulletPrefab", bulletPrefab);
}

}  // namespace Skill::Entity::Prop
