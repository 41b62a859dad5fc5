#pragma once
// A sound clip: a WAV or OGG file, decoded for the mixer. Loaded through
// Resources::Load<AudioClip>("Audio/Effect/Hit") (one shared clip per path; the ".wav" and
// ".ogg" loader is in place from start-up).
//
// A sound file that is missing or can't be loaded gives, through Resources, a silent clip (the
// error logged once with its path), so that no scene is refused for want of a sound.
//
// With no audio device open the clip is not decoded: it reads only its header for its length,
// so that silent playback ends when the sound would have. It decodes on its first play once a
// device is open.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

struct Mix_Chunk;

namespace engine {

class AudioClip final : public Asset {
 public:
  static constexpr const char* kClassName = "AudioClip";
  const char* ClassName() const override { return kClassName; }

  AudioClip();
  ~AudioClip() override;

  // No clip's file, nor the sound data its header claims, is larger than this.
  static constexpr long long kMaxClipBytes = 64LL * 1024 * 1024;

  // Reads a WAV or OGG file. Throws LoadError (naming the file) when it is missing, larger than
  // kMaxClipBytes (or claims to be), not a WAV or OGG sound, or can't be decoded.
  static std::shared_ptr<AudioClip> LoadFile(const std::string& fullPath);
  // A clip that plays nothing, of length 0, in place of the sound `file` (for its name).
  static std::shared_ptr<AudioClip> Silent(const std::string& file);

  // The file's name without folder and extension ("Hit_Stone_0").
  const std::string& name() const { return name_; }
  const std::string& filePath() const { return file_; }
  // Seconds; 0 when unknown (a silent clip whose header gave no length).
  float length() const { return length_; }

  // The decoded sound, decoding it now if the device is open (nullptr: nothing to play).
  Mix_Chunk* chunk();
  bool decoded() const { return chunk_ != nullptr; }
  // Used by Audio::Shutdown: gives back the decoded sound.
  void FreeDecoded();

 private:
  bool Decode(std::string& error);

  std::string file_;
  std::string name_;
  float length_ = 0;
  Mix_Chunk* chunk_ = nullptr;
  bool decodeFailed_ = false;
};

// Length in seconds read from a WAV or OGG file's headers; false with `error` set when the
// bytes are not a WAV or OGG sound. A valid OGG whose length can't be told gives 0 and true.
bool ReadSoundLength(const std::string& bytes, float& seconds, std::string& error);

}  // namespace engine
