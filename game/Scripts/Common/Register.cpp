/*
 * Registers the component that removes finished effects with the engine's class registry.
 */
#include "Scripts/Common/Register.h"

#include "Scripts/Common/AutoDestroyController.h"
#include "engine/core/ClassRegistry.h"

namespace Common {

void RegisterClasses() { engine::ClassRegistry::Register<AutoDestroyController>(); }

}  // namespace Common
