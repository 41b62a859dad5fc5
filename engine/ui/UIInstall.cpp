/*
 * Registers UIRoot::ResetForTests as a run reset step, once however often InstallUI is called.
 */
#include "engine/ui/UIInstall.h"

#include "engine/core/RunState.h"
#include "engine/ui/UIRoot.h"

namespace engine::ui {

void InstallUI() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  RunState::RegisterReset([] { UIRoot::ResetForTests(); });
}

}  // namespace engine::ui
