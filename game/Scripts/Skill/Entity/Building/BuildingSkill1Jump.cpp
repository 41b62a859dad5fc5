/*
 * Searches upward each frame from a point beside the building, and uses the skill when the nearest
 * hit on the Bird layer is a bird in the Launch state. The use starts a short routine that adds
 * upward speed to the building's own body, growing with its distance to the current bird.
 */
#include "Scripts/Skill/Entity/Building/BuildingSkill1Jump.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Skill/Entity/SkillSteps.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Building::BuildingSkill1Jump);

namespace Skill::Entity::Building {

void BuildingSkill1Jump::OnAwake() {
  BuildingSkillEntity::OnAwake();
  TakeClassDefaults("跳跃", 1, 0);
}

void BuildingSkill1Jump::OnUpdate() {
  auto* building = buildingEntity.get();
  Prop::Entity::BirdEntity* bird = CurrentBird();
  if (!building || !bird) return;
  const engine::Vector3 b = building->transform()->position();
  const bool birdOnRight = bird->transform()->position().x > b.x;
  // A building at x 4 searches from 5.5 when the bird is at 6 and from 2.5 when it is at 3. With
  // equal x the search goes to the left.
  const engine::Vector2 from{birdOnRight ? b.x + kSearchOffset : b.x - kSearchOffset, b.y};
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(from, {0, 1}, triggerDistance, engine::Layers::GetMask({"Bird"}));
  if (!hit) return;
  auto* met = hit.collider->gameObject()->GetComponent<Prop::Entity::BirdEntity>();
  if (met && met->stateType == Prop::Enum::BirdState::Launch) Use();
}

void BuildingSkill1Jump::OnUse() { StartCoroutine(Jump()); }

engine::Routine BuildingSkill1Jump::Jump() {
  auto* building = buildingEntity.get();
  Prop::Entity::BirdEntity* bird = CurrentBird();
  if (building && bird)
    if (engine::Rigidbody2D* rb = building->Rigidbody()) {
      const engine::Vector3 a = bird->transform()->position(), b = building->transform()->position();
      const float d = engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
      engine::Vector2 v = rb->velocity();
      // Added to the speed the building already has, so a falling one rises less; x is kept. With
      // the defaults a bird 4 units away adds 15 + 4 * 3 = 27.
      v.y += jumpForce + d * jumpDistanceForce;
      rb->setVelocity(v);
    }
  co_await engine::NextFrame();
}

void BuildingSkill1Jump::Fields(engine::FieldVisitor& v) {
  BuildingSkillEntity::Fields(v);
  v("triggerDistance", triggerDistance);
  v("jumpForce", jumpForce);
  v("jumpDistanceForce", jumpDistanceForce);
}

}  // namespace Skill::Entity::Building
