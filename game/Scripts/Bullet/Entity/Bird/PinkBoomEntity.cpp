/*
 * Filters what enters the trigger step by step, by body, kind and building type, and gives the
 * buff to what is left.
 */
#include "Scripts/Bullet/Entity/Bird/PinkBoomEntity.h"

#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Bullet/Entity/Bird/Touched.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "engine/core/ClassRegistry.h"

namespace Bullet::Entity::Bird {

void PinkBoomEntity::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = TouchedObject(other);
  auto* body = TouchedBody(go);
  if (!body) return;
  if (body->bodyType != Level::Enum::BodyType::Pig && body->bodyType != Level::Enum::BodyType::Building) return;
  // A pig without a BuildingEntity passes this test; only a building of type Flight is turned
  // away.
  if (auto* building = body->gameObject()->GetComponent<Building::Entity::BuildingEntity>();
      building && building->buildingType == Building::Enum::BuildingType::Flight)
    return;
  // The handler is looked up on the touched collider's own object.
  if (auto* handler = go->GetComponent<Talvoreth::BuffSystem::BuffHandler>())
    handler->AddBuff(kGravityInversionBuff, nullptr);
}

}  // namespace Bullet::Entity::Bird

ENGINE_REGISTER_CLASS(Bullet::Entity::Bird::PinkBoomEntity);
