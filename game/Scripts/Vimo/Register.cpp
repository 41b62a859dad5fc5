#include "Scripts/Vimo/Register.h"

#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Controller/LevelInitController.h"
#include "Scripts/Vimo/Controller/TitleInitController.h"
#include "Scripts/Vimo/Controller/VimoInitController.h"
#include "Scripts/Vimo/Entity/VimoComponentEntity.h"
#include "Scripts/Vimo/Manager/VimoManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/RunState.h"

namespace Vimo {
namespace {
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] {
    // A fresh run has no screens: their components go first, so no handler bound to a screen
    // outlives it.
    for (const auto& entry : VimoManager::uiDic.entries())
      if (entry.second && entry.second->component) entry.second->component->Dispose();
    VimoManager::uiDic.Clear();
    VimoConstant::ResetForTests();
    VimoManager::Instance = nullptr;
    VimoInitController::Instance = nullptr;
  });
  return true;
}();
}  // namespace

void RegisterClasses() {
  engine::ClassRegistry::Register<VimoManager>();
  engine::ClassRegistry::Register<VimoInitController>();
  engine::ClassRegistry::Register<TitleInitController>();
  engine::ClassRegistry::Register<LevelInitController>();
}

}  // namespace Vimo
