/*
 * Sends a clip request first to the observer, then to the scene's sound player if there is one.
 * The list overload picks an entry and hands it to the single-clip overload, whose null check
 * covers an absent pick.
 */
#include "Scripts/Level/Static/EffectSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"

#if __has_include("Scripts/Audio/Manager/AudioManager.h")
#include "Scripts/Audio/Manager/AudioManager.h"
// Without the sound player's header the file still builds, and a request ends at the observer.
#define BORRAK_HAS_AUDIO_MANAGER 1
#endif

namespace Level::Static {
namespace {
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] { EffectSound::observer = nullptr; });
  return true;
}();
}  // namespace

void EffectSound::Play(const Clip& clip) {
  if (!clip) return;
  if (observer) observer(clip.get());
#ifdef BORRAK_HAS_AUDIO_MANAGER
  auto& player = Audio::Manager::AudioManager::Instance;
  if (player) player->PlayOneShot(clip, -1.0f, 0.0f, 1.0f);
#endif
}

void EffectSound::Play(const std::vector<Clip>& clipList) {
  if (clipList.empty()) return;
  // One at random, as the sound player would choose it; absent entries play nothing.
  const Clip& clip = clipList[engine::Random::Range(0, static_cast<int>(clipList.size()))];
  Play(clip);
}

}  // namespace Level::Static
