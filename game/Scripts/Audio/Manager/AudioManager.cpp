/*
 * Plays effects on a pool of audio sources that Awake creates and every play call then searches.
 * PlayOneShot and PlayLoop pick a channel, set up its source completely and record the start time.
 * That time drives both the duplicate guard and the choice of which effect to cut off. Music and
 * speech stay outside the pool and only have their volume set here.
 */
#include "Scripts/Audio/Manager/AudioManager.h"

#include "Scripts/Audio/Constant/AudioVolumeConstant.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_CLASS(Audio::Manager::AudioManager);

namespace Audio::Manager {
namespace {
const bool kResetRegistered = [] {
  // Keeps a new run from seeing the previous run's instance.
  engine::RunState::RegisterReset([] { AudioManager::Instance = nullptr; });
  return true;
}();

// Later than any start a channel can have had: the first playing channel always beats it.
constexpr double kNoCandidateTime = 10000000.0;
}  // namespace

// The pool is left out because Awake makes it; only the two scene sources are visited.
void AudioManager::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("backgroundMusicAudioSource", backgroundMusicAudioSource);
  v("borrakSayAudioSource", borrakSayAudioSource);
}

void AudioManager::Awake() {
  Instance = this;
  // The pool is made once here so that playing an effect never allocates.
  for (auto& ch : m_channels) {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->setPlayOnAwake(false);
    ch.channel = source;
    ch.keyOnTime = 0;
  }
}

void AudioManager::Start() { UpdateVolume(); }

int AudioManager::PlayOneShot(const Clip& clip, float volume, float pan, float pitch) {
  if (!clip) return -1;
  // Looked up per call, so -1 must be tested before the value reaches setVolume.
  if (volume == -1) volume = Constant::AudioVolumeConstant::effectVolume;
  const double now = engine::Time::timeAsDouble();

  for (const auto& ch : m_channels) {
    engine::AudioSource* source = ch.channel.get();
    // A clip started at 10.00 is refused at 10.02 and accepted at 10.05. Looping channels count
    // too, and clips are compared by pointer.
    if (source && source->isPlaying() && source->clip() == clip && ch.keyOnTime >= now - kDuplicateWindow) return -1;
  }

  int chosen = -1;
  double bestTime = kNoCandidateTime;
  for (int i = 0; i < AUDIO_CHANNEL_NUM; ++i) {
    engine::AudioSource* source = m_channels[i].channel.get();
    if (!source) continue;  // a source someone removed: not a channel any more
    if (!source->isPlaying()) {
      chosen = i;
      break;
    }
    // The search goes on past busy channels because an idle one further along still wins. With
    // starts 5.0, 3.2 and 3.2 and none idle, index 1 is chosen.
    if (!source->loop() && m_channels[i].keyOnTime < bestTime) {
      chosen = i;
      bestTime = m_channels[i].keyOnTime;
    }
  }
  if (chosen < 0) return -1;

  CHANNEL& ch = m_channels[chosen];
  engine::AudioSource* source = ch.channel.get();
  // Every setting is written again, since the channel may still carry the pitch, pan or loop flag
  // of its last sound.
  source->setClip(clip);
  source->setVolume(volume);
  source->setPitch(pitch);
  source->setPanStereo(pan);
  source->setLoop(false);
  source->Play();
  ch.keyOnTime = now;
  return chosen;
}

int AudioManager::PlayOneShot(const std::vector<Clip>& clipList, float volume, float pan, float pitch) {
  if (clipList.empty()) return -1;
  int index = engine::Random::Range(0, static_cast<int>(clipList.size()));
  // The duplicate guard sees only the drawn clip, so a quick second call can still play a
  // different one.
  return PlayOneShot(clipList[index], volume, pan, pitch);
}

// The volume is used as given; -1 has its special meaning only in PlayOneShot.
int AudioManager::PlayLoop(const Clip& clip, float volume, float pan, float pitch) {
  if (!clip) return -1;
  for (int i = 0; i < AUDIO_CHANNEL_NUM; ++i) {
    engine::AudioSource* source = m_channels[i].channel.get();
    if (!source || source->isPlaying()) continue;
    source->setClip(clip);
    source->setVolume(volume);
    source->setPitch(pitch);
    source->setPanStereo(pan);
    source->setLoop(true);
    source->Play();
    m_channels[i].keyOnTime = engine::Time::timeAsDouble();
    return i;
  }
  return -1;
}

void AudioManager::Stop(int id) {
  // This stops whatever the channel plays now, which may be a later effect that took over the same
  // id.
  if (engine::AudioSource* source = GetChannelSource(id)) source->Stop();
}

void AudioManager::StopAll() {
  for (auto& ch : m_channels)
    if (engine::AudioSource* source = ch.channel.get()) source->Stop();
}

void AudioManager::UpdateVolume() {
  if (engine::AudioSource* music = backgroundMusicAudioSource.get())
    music->setVolume(Constant::AudioVolumeConstant::musicVolume);
  if (engine::AudioSource* say = borrakSayAudioSource.get()) say->setVolume(Constant::AudioVolumeConstant::sayVolume);
}

engine::AudioSource* AudioManager::GetChannelSource(int id) const {
  if (id < 0 || id >= AUDIO_CHANNEL_NUM) return nullptr;
  return m_channels[id].channel.get();
}

double AudioManager::GetKeyOnTime(int id) const {
  if (id < 0 || id >= AUDIO_CHANNEL_NUM) return 0;
  return m_channels[id].keyOnTime;
}

}  // namespace Audio::Manager
