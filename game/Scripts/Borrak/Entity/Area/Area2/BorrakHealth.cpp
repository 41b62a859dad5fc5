/*
 * Finds the body through the manager and writes both health fields directly, so the body's health
 * filter never sees the change and can't start a death; with no manager, object or body it does
 * nothing.
 */
#include "Scripts/Borrak/Entity/Area/Area2/BorrakHealth.h"

#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"

namespace Borrak::Entity::Area::Area2 {

void SetBorrakHealth(float health) {
  Manager::BorrakManager* manager = Manager::BorrakManager::Instance;
  engine::GameObject* borrak = manager ? manager->borrakObj.get() : nullptr;
  auto* body = borrak ? borrak->GetComponent<Body::BorrakBaseBody>() : nullptr;
  if (!body) return;
  body->maxHealth = health;
  body->currentHealth = health;
}

}  // namespace Borrak::Entity::Area::Area2
