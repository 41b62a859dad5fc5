/*
 * Repeats a scripted cycle: OnUpdate starts Cycle while _flag is up, and Cycle raises the flag
 * again after its last wait, so two cycles never overlap.
 */
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle000.h"

#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::Data::BorrakHandle000);

namespace Borrak::Entity::Handle::Data {

using Manager::BorrakManager;

void BorrakHandle000::OnUpdate() {
  // A full cycle waits 1 + 1 + 3 + 3 = 8 s. The fourth one raises the count to 4 right after its
  // move, so a later update ends the action during that cycle's waits.
  if (_moveCount > 3) {
    HandleEnd();
    return;
  }
  if (!_flag) return;
  // Lowered before the start; otherwise the next frame would start a second cycle beside this one.
  _flag = false;
  StartCoroutine(Cycle());
}

engine::Routine BorrakHandle000::Cycle() {
  try {
    // The manager is looked up after every wait: the action stops with the character.
    BorrakManager::Instance->Move(2, false);
    ++_moveCount;
    co_await engine::WaitForSeconds(1);
    BorrakManager::Instance->Talk("我说话", "150", -1);
    BorrakManager::Instance->AddBorrakBuff(100, -1, -1);
    co_await engine::WaitForSeconds(1);
    BorrakManager::Instance->RemoveBorrakBuff(100);
    BorrakManager::Instance->Move(2, false);
    co_await engine::WaitForSeconds(3);
    BorrakManager* m = BorrakManager::Instance;
    m->Talk(m->GetRandomBorrakSay(Enum::GradeType::All));
    co_await engine::WaitForSeconds(3);
    _flag = true;
  } catch (const std::exception& e) {
    Fail(e);
  }
}

}  // namespace Borrak::Entity::Handle::Data
