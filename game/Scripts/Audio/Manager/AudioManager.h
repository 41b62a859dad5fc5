#pragma once
// The game's sound player. Effects play on a fixed pool of sixteen audio sources that the
// component adds to its own object when it is created; the scene gives it two more sources, the
// music and the character's speech, whose volumes it keeps equal to the player's settings.
//
// Choosing a channel for a one-shot effect:
//  - a clip that is still playing and was started no more than 0.03 s of game time ago is not
//    started again (many bodies breaking in one contact would otherwise stack the same sound);
//  - an idle channel is always taken first, the lowest index;
//  - otherwise the non-looping channel that started longest ago is cut off and reused (the lower
//    index on equal times); a looping channel is never taken.
// Game time is scaled time, so while the game is paused a clip that still plays can't restart.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace Audio::Manager {

class AudioManager : public engine::Component {
  ENGINE_CLASS(AudioManager, "Audio.Manager.AudioManager")
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static constexpr int AUDIO_CHANNEL_NUM = 16;
  // A playing clip started this recently (seconds of game time) is not started again.
  static constexpr double kDuplicateWindow = 0.03;

  struct CHANNEL {
    engine::Ref<engine::AudioSource> channel;
    // Game time of the channel's last start.
    double keyOnTime = 0;
  };

  // The instance created last (no check for an earlier one).
  static inline engine::Ref<AudioManager> Instance;

  // Set in the scene; either may be absent.
  engine::Ref<engine::AudioSource> backgroundMusicAudioSource;
  engine::Ref<engine::AudioSource> borrakSayAudioSource;

  // Plays `clip` once. volume -1 means the player's effect volume. Returns the channel index, or
  // -1 when nothing was played (no clip, the duplicate guard, or every channel looping).
  int PlayOneShot(const Clip& clip, float volume = -1, float pan = 0, float pitch = 1);
  // Plays one clip of the list, drawn uniformly; -1 for an empty list or a drawn null clip.
  int PlayOneShot(const std::vector<Clip>& clipList, float volume = -1, float pan = 0, float pitch = 1);
  // Loops `clip` on the lowest idle channel; -1 for no clip or no idle channel (nothing is cut off).
  int PlayLoop(const Clip& clip, float volume, float pan, float pitch = 1);
  // Stops one channel; an id outside 0..15 is ignored.
  void Stop(int id);
  void StopAll();
  // Music and speech sources take the player's volumes (each only if set). Effects already
  // playing keep theirs.
  void UpdateVolume();

  // The source behind channel `id` (nullptr outside 0..15) and its last start, for inspection.
  engine::AudioSource* GetChannelSource(int id) const;
  double GetKeyOnTime(int id) const;

  void Awake() override;
  void Start() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  std::array<CHANNEL, AUDIO_CHANNEL_NUM> m_channels;
};

}  // namespace Audio::Manager
