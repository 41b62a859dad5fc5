/*
 * Registers the audio source component and a clip loader that passes LoadFile's result straight
 * on, so a LoadError from a bad file reaches Resources.
 */
#include "engine/audio/AudioRegistry.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"

namespace engine {

void RegisterAudioClasses() {
  ClassRegistry::Register<AudioSource>();
  Resources::RegisterLoader(typeid(AudioClip), {".ogg", ".wav"},
                            [](const std::string& fullPath, const std::string&) -> std::shared_ptr<Asset> {
                              return AudioClip::LoadFile(fullPath);
                            });
}

}  // namespace engine
