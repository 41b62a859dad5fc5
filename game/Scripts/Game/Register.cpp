/*
 * Registers the start-up component with the engine's class registry.
 */
#include "Scripts/Game/Register.h"

#include "Scripts/Game/GameManager.h"
#include "engine/core/ClassRegistry.h"

namespace Game {

void RegisterClasses() { engine::ClassRegistry::Register<GameManager>(); }

}  // namespace Game
