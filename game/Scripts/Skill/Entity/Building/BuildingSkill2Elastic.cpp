/*
 * Registers a callback with the building at start, and each collision it reports goes to
 * OnMyCollisionEnter. The effect is applied there once Use() agrees, which is why OnUse stays
 * empty.
 */
#include "Scripts/Skill/Entity/Building/BuildingSkill2Elastic.h"

#include "Scripts/Building/Entity/BuildingEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Building::BuildingSkill2Elastic);

namespace Skill::Entity::Building {

void BuildingSkill2Elastic::OnAwake() {
  BuildingSkillEntity::OnAwake();
  TakeClassDefaults("反弹", -1, 0);
}

void BuildingSkill2Elastic::OnStart() {
  if (auto* building = buildingEntity.get()) {
    engine::Ref<BuildingSkill2Elastic> self(this);
    // The list belongs to the building, so the callback tests its Ref before calling into the
    // skill.
    building->collisionCallback.push_back([self](const engine::Collision2D& c) {
      if (self) self->OnMyCollisionEnter(c);
    });
  }
}

void BuildingSkill2Elastic::OnMyCollisionEnter(const engine::Collision2D& contact) {
  // The use is spent before the other side is looked at: the ground costs one too.
  if (!Use()) return;
  if (!contact.gameObject || !contact.gameObject->GetComponent<Level::Entity::Score::BaseBody>()) return;
  // Both axes flip, whatever side was hit: (3, -2) becomes (-3, 2).
  if (engine::Rigidbody2D* rb = contact.gameObject->GetComponent<engine::Rigidbody2D>())
    rb->setVelocity(rb->velocity() * -1.0f);
}

}  // namespace Skill::Entity::Building
