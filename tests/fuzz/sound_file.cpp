// libFuzzer target: sound files (WAV and OGG), which a person may replace. The input is written
// to a file and loaded the way Resources loads a clip: the engine's own reading of the headers
// (for the length and the size the data claims), then the mixer's decoding when a device is open
// (SDL's dummy driver here). A bad file may only be refused with a LoadError; a clip that loads
// has a finite length of 0 or more. Nothing may crash, hang or allocate past the clip cap.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../support/temp_dir.h"
#include "engine/assets/LoadError.h"
#include "engine/audio/AudioClip.h"
#include "headless_engine.h"

namespace {

const std::string& SoundFile() {
  static const testsupport::TempDir dir("fuzz-sound");
  static const std::string file = (dir / "Clip.ogg").string();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  InitHeadlessEngineForFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(SoundFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::shared_ptr<engine::AudioClip> clip;
  try {
    clip = engine::AudioClip::LoadFile(SoundFile());
  } catch (const engine::LoadError&) {
    return 0;
  }
  if (!clip) __builtin_trap();
  if (!std::isfinite(clip->length()) || clip->length() < 0) __builtin_trap();
  clip->chunk();
  clip->FreeDecoded();
  return 0;
}
