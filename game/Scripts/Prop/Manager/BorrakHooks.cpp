/*
 * Empties all seven character slots, so that HasManager() reads false until they are filled again.
 */
#include "Scripts/Prop/Manager/BorrakHooks.h"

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

}  // namespace Prop::Manager
