/*
 * Plays clips on a mixer channel that the source acquires at its first play and keeps until it is
 * destroyed. Play and PlayOneShot both go through Begin, which records the clip, scale, loop flag
 * and start time before trying the device. isPlaying and time work from that record, so they also
 * answer for a play that made no sound.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(engine::AudioSource);

namespace engine {

AudioSource::~AudioSource() { ReleaseChannel(); }

void AudioSource::Fields(FieldVisitor& v) {
  // The visitor gets the members themselves, past the setters' clamping, which is why ApplyVolume
  // and ApplyPan clamp again.
  v("clip", clip_);
  v("volume", volume_);
  v("panStereo", pan_);
  v("pitch", pitch_);
  v("loop", loop_);
  v("playOnAwake", playOnAwake_);
  v("mute", mute_);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseChannel(); }

void AudioSource::ReleaseChannel() {
  if (channel_ < 0) return;
  Audio::ReleaseChannel(channel_);
  // OnDestroy and the destructor both come here; -1 turns the second call into a no-op.
  channel_ = -1;
  stopped_ = true;
}

void AudioSource::setVolume(float v) {
  // std::clamp would let NaN through, so non-finite values become 0 first, infinity included.
  volume_ = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::setPanStereo(float p) {
  pan_ = std::clamp(std::isfinite(p) ? p : 0.0f, -1.0f, 1.0f);
  ApplyPan();
}

void AudioSource::setMute(bool on) {
  mute_ = on;
  ApplyVolume();
}

void AudioSource::ApplyVolume() const {
  if (channel_ < 0 || !Audio::isOpen()) return;
  // The product is clamped, not the scale: volume 0.5 at scale 1.5 gives 0.75, or 96 of the
  // mixer's 128.
  float v = mute_ ? 0 : std::clamp(volume_ * playScale_, 0.0f, 1.0f);
  Mix_Volume(channel_, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void AudioSource::ApplyPan() const {
  if (channel_ < 0 || !Audio::isOpen()) return;
  // A balance: the far side fades out as the pan moves towards the near one.
  float p = std::clamp(pan_, -1.0f, 1.0f);
  // Pan 0.5 gives left 128 and right 255; the centre leaves both at 255.
  auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p)));
  auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p)));
  Mix_SetPanning(channel_, left, right);
}

void AudioSource::Play() { Begin(clip_, 1, loop_); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  Begin(c, std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f, false);
}

void AudioSource::Begin(const std::shared_ptr<AudioClip>& c, float scale, bool loop) {
  if (!c) return;
  if (channel_ < 0) channel_ = Audio::AcquireChannel();
  playing_ = c;
  playScale_ = scale;
  playingLoop_ = loop;
  stopped_ = false;
  startedAt_ = Audio::Now();
  // Assumed silent until the mixer accepts the sound, so a failed decode or play is timed by the
  // clock.
  silent_ = true;
  if (Audio::isOpen()) {
    if (Mix_Chunk* chunk = c->chunk()) {
      Mix_HaltChannel(channel_);
      ApplyVolume();
      ApplyPan();
      silent_ = Mix_PlayChannel(channel_, chunk, loop ? -1 : 0) < 0;
    }
  } else {
    Audio::WarnSilentOnce(nullptr);
  }
}

void AudioSource::Stop() {
  stopped_ = true;
  if (channel_ >= 0 && Audio::isOpen()) Mix_HaltChannel(channel_);
}

bool AudioSource::isPlaying() const {
  if (stopped_ || !playing_) return false;
  if (!silent_ && !Audio::onFrameClock()) return Audio::isOpen() && Mix_Playing(channel_) != 0;
  return playingLoop_ || Audio::Now() - startedAt_ < playing_->length();
}

float AudioSource::time() const {
  if (!isPlaying()) return 0;
  double t = Audio::Now() - startedAt_;
  double len = playing_->length();
  if (len <= 0) return 0;
  // A looping 2 s clip started 5 s ago is 1 s in.
  if (playingLoop_) t = std::fmod(t, len);
  return static_cast<float>(std::min(t, len));
}

}  // namespace engine
