#include "engine/ui/UIInstall.h"

#include "engine/core/RunState.h"
#include "engine/ui/UIPackage.h"
#include "engine/ui/UIRoot.h"

namespace engine::ui {

void InstallUI() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // A fresh run has an empty root and no packages read: like the resource cache, they are read
  // again when first asked for.
  RunState::RegisterReset([] {
    UIRoot::ResetForTests();
    UIPackage::RemoveAllPackages();
  });
}

}  // namespace engine::ui
