#pragma once
// AudioSource: plays clips on its own mixer channel (handed out on the first play, given back
// when the source is destroyed). Volume, pan and mute reach a playing channel at once; sound
// plays on regardless of the time scale. Without an audio device everything works silently and
// isPlaying follows the clip's length on the audio clock (Audio::Now; a looping clip plays until
// stopped; a clip of unknown length ends at once). Under --headless and --fixed-frames the audio
// clock is the frame clock, and isPlaying follows it whether or not the device plays the sound.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
  ENGINE_CLASS(AudioSource, "AudioSource")
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // The clip for Play. Changing it does not stop what is playing.
  void setClip(std::shared_ptr<AudioClip> c) { clip_ = std::move(c); }
  float volume() const { return volume_; }
  void setVolume(float v);  // 0..1 (clamped)
  float panStereo() const { return pan_; }
  void setPanStereo(float p);  // -1 left .. 0 centre .. 1 right (clamped)
  // Kept for callers that set it; the mixer does not shift pitch.
  float pitch() const { return pitch_; }
  void setPitch(float p) { pitch_ = p; }
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }  // takes effect at the next Play
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }
  bool mute() const { return mute_; }
  void setMute(bool on);

  // Plays the clip from its start (cutting off whatever the source was playing), looping if set.
  void Play();
  // Plays `clip` once at volume x `volumeScale` without changing the source's clip; like Play it
  // cuts off what the source was playing (one channel per source).
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
  void Stop();
  bool isPlaying() const;
  // Seconds into the clip now playing (0 when stopped).
  float time() const;

  // The mixer channel this source owns (-1 before its first play).
  int channel() const { return channel_; }

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Begin(const std::shared_ptr<AudioClip>& c, float scale, bool loop);
  void ApplyVolume() const;
  void ApplyPan() const;
  void ReleaseChannel();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pan_ = 0;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool mute_ = false;

  int channel_ = -1;
  // What was started last: the clip (held so its length stays known), how, and when.
  std::shared_ptr<AudioClip> playing_;
  float playScale_ = 1;
  bool playingLoop_ = false;
  bool silent_ = false;  // started with no device open
  bool stopped_ = true;
  double startedAt_ = 0;
};

}  // namespace engine
