#include "Scripts/Borrak/BehaviorTree/Action/Talk.h"

#include "Scripts/Borrak/Entity/Handle/BorrakSayFunction.h"
#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"

ENGINE_REGISTER_TASK(Borrak::BehaviorTree::Action::Talk);

namespace Borrak::BehaviorTree::Action {

using Manager::BorrakManager;

void Talk::Begin(Entity::BorrakBehaviorEntity&) {
  Play("Talk");
  if (auto bubble = BorrakManager::borrakSayDialogBox) bubble->Open();
}

bool Talk::Done(Entity::BorrakBehaviorEntity& behavior) {
  // A player that is gone can never end its line: the behaviour is over.
  Entity::Handle::BorrakSayFunction* player = behavior.sayFunction;
  if (!player || player->end) return true;
  if (auto bubble = BorrakManager::borrakSayDialogBox) bubble->Update();
  return false;
}

void Talk::Finish() {
  // A line said at once, outside the queue (the character's flight, the test action), cuts this
  // one short and takes the bubble over: closing it now would fade the new line away.
  Manager::BorrakBehaviorManager* behaviors = Manager::BorrakBehaviorManager::Instance;
  if (behaviors && behaviors->currentBehavior && behaviors->currentSayEntity != behaviors->currentBehavior->sayEntity)
    return;
  if (auto bubble = BorrakManager::borrakSayDialogBox) bubble->Close();
}

}  // namespace Borrak::BehaviorTree::Action
