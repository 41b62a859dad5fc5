/*
 * Registers AudioManager with the engine's ClassRegistry when RegisterClasses is called.
 */
#include "Scripts/Audio/Register.h"

#include "Scripts/Audio/Manager/AudioManager.h"
#include "engine/core/ClassRegistry.h"

namespace Audio {

void RegisterClasses() { engine::ClassRegistry::Register<Manager::AudioManager>(); }

}  // namespace Audio
