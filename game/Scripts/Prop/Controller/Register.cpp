/*
 * Puts the level-edge component into the engine's class registry when the game calls it.
 */
#include "Scripts/Prop/Controller/Register.h"

#include "Scripts/Prop/Controller/BirdEdgeController.h"
#include "engine/core/ClassRegistry.h"

namespace Prop {

void RegisterControllerClasses() { engine::ClassRegistry::Register<Controller::BirdEdgeController>(); }

}  // namespace Prop
