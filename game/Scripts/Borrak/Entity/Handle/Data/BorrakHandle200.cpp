/*
 * Runs in three steps, fly, lift and kill, with the bird held by a reference that is tested again
 * after each wait. If the bird vanishes midway, the remaining steps are skipped but their waits
 * still pass.
 */
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle200.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Borrak/Entity/Handle/Data/HandleLevel.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::Data::BorrakHandle200);

namespace Borrak::Entity::Handle::Data {

using Manager::BorrakManager;

engine::Routine BorrakHandle200::Run() {
  try {
    Prop::Manager::LevelAssetManager* level = Level();
    if (level && !level->birdObjList.empty()) {
      // Looked up again after every wait: the bird may be gone by then.
      engine::Ref<engine::GameObject> bird = level->birdObjList[DrawIndex(level->birdObjList.size())];
      if (bird) BorrakManager::Instance->Move(PositionOf(bird.get()), 0.5f, false);
      co_await engine::WaitForSeconds(0.5f);
      if (bird) {
        // Measured from where the bird is now, not from where the flight began: a bird at (3, 1)
        // goes to (3, 3). Bird and character get the same target and duration, so they rise
        // together.
        engine::Vector2 lifted = PositionOf(bird.get()) + engine::Vector2{0, 2};
        engine::DoMove(bird->transform(), {lifted.x, lifted.y, 0}, 0.5f);
        BorrakManager::Instance->Move(lifted, 0.5f, false);
      }
      co_await engine::WaitForSeconds(0.5f);
      if (bird)
        if (auto* body = bird->GetComponent<Prop::Entity::BirdEntity>()) body->Death();
    }
    // Without a waiting bird this is the only wait, so the action takes 0.1 s.
    co_await engine::WaitForSeconds(0.1f);
    RefreshBirdList();
    HandleEnd();
  } catch (const std::exception& e) {
    Fail(e);
  }
}

}  // namespace Borrak::Entity::Handle::Data
