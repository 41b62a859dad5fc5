/*
 * Repeats draw, flight and kill until three buildings have died by it, the picks run out, or the
 * level or its list is gone. The shovel is created once before the loop and removed after it.
 */
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle500.h"

#include "Scripts/Borrak/Entity/Handle/Data/HandleLevel.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/World.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::Data::BorrakHandle500);

namespace Borrak::Entity::Handle::Data {

namespace {
constexpr int kLimit = 3;
// Bounds the loop as a whole: destroyed entries are skipped without a wait, so a list holding
// nothing else would otherwise spin forever within one frame.
constexpr int kPicks = 100;
}  // namespace

using Manager::BorrakManager;

engine::Routine BorrakHandle500::Run() {
  try {
    // The shovel rides with the character (a child of its object).
    engine::Ref<engine::GameObject> shovel;
    if (engine::GameObject* templ = engine::Resources::LoadPrefab("Prefabs/Sundries/Shovel"))
      shovel = engine::Instantiate(templ, Character()->transform());
    int count = 0;
    for (int i = 0; i < kPicks && count < kLimit; ++i) {
      Prop::Manager::LevelAssetManager* level = Level();
      if (!level || level->buildingList.empty()) break;
      // A destroyed entry stays in the list until the level flow clears it: it costs no time.
      engine::Ref<Building::Entity::BuildingEntity> building =
          level->buildingList[DrawIndex(level->buildingList.size())];
      if (!building) continue;
      BorrakManager::Instance->Move(PositionOf(building->gameObject()), 1, false);
      co_await engine::WaitForSeconds(1);
      // The building may have died during the flight. Such a pick has cost its second but does not
      // count towards the three.
      if (building && !building->isDead() && building->currentHealth > 0) {
        building->Death();
        ++count;
      }
    }
    // Removed before HandleEnd, because the end of the behaviour destroys this component and stops
    // the sequence. The test covers a shovel that went away during the waits.
    if (shovel) engine::Destroy(shovel.get());
    HandleEnd();
  } catch (const std::exception& e) {
    Fail(e);
  }
}

}  // namespace Borrak::Entity::Handle::Data
