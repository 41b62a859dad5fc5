/*
 * Listens to the building's collisions through a callback registered at start. Each contact first
 * asks for a use, and only then is the other object checked for a score body with a rigid body to
 * fling.
 */
#include "Scripts/Skill/Entity/Building/BuildingSkill4Flick.h"

#include "Scripts/Building/Entity/BuildingEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Building::BuildingSkill4Flick);

namespace Skill::Entity::Building {

void BuildingSkill4Flick::OnAwake() {
  BuildingSkillEntity::OnAwake();
  TakeClassDefaults("弹开", -1, 0);
}

void BuildingSkill4Flick::OnStart() {
  if (auto* building = buildingEntity.get()) {
    engine::Ref<BuildingSkill4Flick> self(this);
    building->collisionCallback.push_back([self](const engine::Collision2D& c) {
      if (self) self->OnMyCollisionEnter(c);
    });
  }
}

void BuildingSkill4Flick::OnMyCollisionEnter(const engine::Collision2D& contact) {
  if (!Use()) return;
  auto* other = contact.gameObject ? contact.gameObject->GetComponent<Level::Entity::Score::BaseBody>() : nullptr;
  auto* building = buildingEntity.get();
  if (!other || !building) return;
  engine::Rigidbody2D* rb = other->Rigidbody();
  if (!rb) return;
  const engine::Vector3 a = building->transform()->position(), b = other->transform()->position();
  // Replaces the old velocity, so the speed of the impact has no influence. With the building at
  // (0, 0), the body at (3, 4) and power 10, the direction is (0.6, 0.8) and the result (6, 8).
  rb->setVelocity(engine::Vector2{b.x - a.x, b.y - a.y}.Normalized() * power);
}

void BuildingSkill4Flick::Fields(engine::FieldVisitor& v) {
  BuildingSkillEntity::Fields(v);
  v("power", power);
}

}  // namespace Skill::Entity::Building
