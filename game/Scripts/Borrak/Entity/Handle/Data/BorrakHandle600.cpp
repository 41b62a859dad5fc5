/*
 * Collects the candidates first and draws among them, so bosses and empty entries do not affect
 * the odds. With no candidate the action ends without any wait.
 */
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle600.h"

#include <vector>

#include "Scripts/Borrak/Entity/Handle/Data/HandleLevel.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::Data::BorrakHandle600);

namespace Borrak::Entity::Handle::Data {

using Manager::BorrakManager;

engine::Routine BorrakHandle600::Run() {
  try {
    std::vector<engine::Ref<Pig::Entity::PigEntity>> plain;
    if (Prop::Manager::LevelAssetManager* level = Level())
      for (const auto& pig : level->pigList)
        if (pig && !pig->isBoss) plain.push_back(pig);
    if (!plain.empty()) {
      engine::Ref<Pig::Entity::PigEntity> pig = plain[DrawIndex(plain.size())];
      BorrakManager::Instance->Move(PositionOf(pig->gameObject()), 1, false);
      co_await engine::WaitForSeconds(1);
      // Checked again because the pig may have died or been destroyed during the one-second
      // flight; then the character has flown there and nothing more happens.
      if (pig && !pig->isDead() && pig->currentHealth > 0) pig->Death();
    }
    HandleEnd();
  } catch (const std::exception& e) {
    Fail(e);
  }
}

}  // namespace Borrak::Entity::Handle::Data
