#pragma once
namespace engine {
// Registers AudioSource with ClassRegistry and the loader of AudioClip (".ogg", ".wav") with
// Resources. Call once at start-up, before any scene or template loads.
void RegisterAudioClasses();
}  // namespace engine
