/*
 * Registers the level manager's class on request and, separately, a run-state reset that drops the
 * manager's singleton and clears both sets of hooks.
 */
#include "Scripts/Prop/Manager/Register.h"

#include "Scripts/Prop/Manager/BorrakHooks.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Vimo/Constant/VimoHooks.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/RunState.h"

namespace Prop::Manager {

void BorrakHooks::ResetForTests() {
  hasManager = nullptr;
  functionTemplate = nullptr;
  managerTransform = nullptr;
  borrakObjPresent = nullptr;
  isBorrakPresent = nullptr;
  openBorrakCollider = nullptr;
  closeBorrakCollider = nullptr;
}

namespace {
// Initializing this constant is what registers the reset, so RegisterClasses doesn't have to; the
// bool only gives the lambda a value to set.
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] {
    LevelAssetManager::Instance = nullptr;
    BorrakHooks::ResetForTests();
    Vimo::VimoHooks::ResetForTests();
  });
  return true;
}();
}  // namespace

void RegisterClasses() { engine::ClassRegistry::Register<LevelAssetManager>(); }

}  // namespace Prop::Manager
