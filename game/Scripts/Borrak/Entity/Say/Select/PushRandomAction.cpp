/*
 * Turns one random draw into an action at the front of the character's behaviour, by way of both
 * managers.
 */
#include "Scripts/Borrak/Entity/Say/Select/PushRandomAction.h"

#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "engine/core/Random.h"

namespace Borrak::Entity::Say::Select {

void PushRandomAction(int first, int second) {
  int k = engine::Random::Range(0, 2);
  auto* m = Manager::BorrakManager::Instance.get();
  auto* behaviors = Manager::BorrakBehaviorManager::Instance.get();
  if (!m || !behaviors) return;
  auto action = m->GetBorrakHandle(k == 1 ? second : first, false);
  // No entity for the drawn id means no push; the other id is not tried instead.
  if (!action) return;
  behaviors->PushBehavior(behaviors->CreateHandle(action), Enum::NextTrigger::Immediate);
}

}  // namespace Borrak::Entity::Say::Select
