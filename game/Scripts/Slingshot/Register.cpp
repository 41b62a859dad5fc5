/*
 * Enters the slingshot's line controller in the engine's class registry when the function is
 * called.
 */
#include "Scripts/Slingshot/Register.h"

#include "Scripts/Slingshot/Controller/SlingshotLineController.h"
#include "engine/core/ClassRegistry.h"

namespace Slingshot {

void RegisterClasses() { engine::ClassRegistry::Register<Controller::SlingshotLineController>(); }

}  // namespace Slingshot
