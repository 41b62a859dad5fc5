#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle1000.h"

#include "Scripts/Borrak/Entity/Handle/Data/HandleLevel.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::Data::BorrakHandle1000);

namespace Borrak::Entity::Handle::Data {

namespace {
constexpr int kPigId = 4;  // a plain pig: the boss has an id of its own
constexpr int kHops = 10;
}  // namespace

using Manager::BorrakManager;

engine::Routine BorrakHandle1000::Run() {
  try {
    const auto* found = Level::Static::LevelCommonStatic::pigPrefabDic.Find(kPigId);
    engine::Ref<engine::GameObject> templ = found ? *found : engine::Ref<engine::GameObject>();
    for (int i = 0; templ && i < kHops; ++i) {
      // No free place throws: the action ends instead of hopping.
      BorrakManager::Instance->Move(0.2f, false);
      co_await engine::WaitForSeconds(0.2f);
      if (Prop::Manager::LevelAssetManager* level = Level())
        if (templ) level->AddPig(templ.get(), PositionOf(Character()));
    }
    HandleEnd();
  } catch (const std::exception& e) {
    Fail(e);
  }
}

}  // namespace Borrak::Entity::Handle::Data
