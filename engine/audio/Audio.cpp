#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/RunSettings.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct State {
  bool open = false;
  bool sdlAudioInit = false;  // we started SDL's audio subsystem
  bool warned = false;
  int mixerChannels = 0;
  std::vector<bool> used;  // channel index -> owned by a source
  std::function<double()> clock;
};
// Never destroyed: sources and clips released during exit still ask about it.
State& S() {
  static auto* s = new State;
  return *s;
}

// Channels come in blocks so that a scene adding its sources one by one doesn't reallocate each time.
constexpr int kChannelBlock = 16;

void EnsureMixerChannels(int needed) {
  auto& s = S();
  if (!s.open || needed <= s.mixerChannels) return;
  int n = (needed + kChannelBlock - 1) / kChannelBlock * kChannelBlock;
  s.mixerChannels = Mix_AllocateChannels(n);
}
}  // namespace

bool Audio::Init() {
  auto& s = S();
  if (s.open) return true;
  std::string why;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) why = SDL_GetError();
    else s.sdlAudioInit = true;
  }
  // SDL's dummy driver (headless runs) sleeps a buffer's length between its callbacks, and
  // closing waits for that sleep: a small buffer there makes closing at once. It plays nothing,
  // so the size changes nothing else.
  const char* driver = why.empty() ? SDL_GetCurrentAudioDriver() : nullptr;
  const int chunk = driver && SDL_strcmp(driver, "dummy") == 0 ? 128 : 1024;
  if (why.empty() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, chunk) != 0) why = Mix_GetError();
  if (!why.empty()) {
    if (s.sdlAudioInit) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      s.sdlAudioInit = false;
    }
    WarnSilentOnce(why.c_str());
    return false;
  }
  s.open = true;
  // OGG support may be a plug-in; WAV needs none. Without it only the OGG clips fail to decode (logged).
  Mix_Init(MIX_INIT_OGG);
  s.mixerChannels = Mix_AllocateChannels(-1);
  EnsureMixerChannels(std::max(static_cast<int>(s.used.size()), kChannelBlock));
  // Keep "any free channel" plays (channel -1) off the channels that sources own.
  Mix_ReserveChannels(static_cast<int>(s.used.size()));
  return true;
}

void Audio::Shutdown() {
  auto& s = S();
  if (s.open) {
    Mix_HaltChannel(-1);
    audio_detail::FreeAllDecodedClips();
    Mix_CloseAudio();
    Mix_Quit();
    s.open = false;
    s.mixerChannels = 0;
  }
  if (s.sdlAudioInit) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.sdlAudioInit = false;
  }
  s.warned = false;
}

bool Audio::isOpen() { return S().open; }

int Audio::AcquireChannel() {
  auto& s = S();
  int ch = -1;
  for (size_t i = 0; i < s.used.size(); ++i) {
    if (!s.used[i]) {
      ch = static_cast<int>(i);
      break;
    }
  }
  if (ch < 0) {
    ch = static_cast<int>(s.used.size());
    s.used.push_back(false);
  }
  s.used[ch] = true;
  EnsureMixerChannels(ch + 1);
  if (s.open) {
    Mix_ReserveChannels(static_cast<int>(s.used.size()));
    Mix_Volume(ch, MIX_MAX_VOLUME);
    Mix_SetPanning(ch, 255, 255);
  }
  return ch;
}

void Audio::ReleaseChannel(int ch) {
  auto& s = S();
  if (ch < 0 || ch >= static_cast<int>(s.used.size()) || !s.used[ch]) return;
  s.used[ch] = false;
  if (s.open && ch < s.mixerChannels) {
    Mix_HaltChannel(ch);
    Mix_Volume(ch, MIX_MAX_VOLUME);
    Mix_SetPanning(ch, 255, 255);
  }
}

int Audio::channelsInUse() {
  int n = 0;
  for (bool u : S().used) n += u ? 1 : 0;
  return n;
}

int Audio::mixerChannelCount() { return S().open ? S().mixerChannels : 0; }

void Audio::WarnSilentOnce(const char* why) {
  auto& s = S();
  if (s.warned) return;
  s.warned = true;
  std::string msg = "No audio device: the game plays without sound";
  if (why && *why) msg += std::string(" (") + why + ")";
  Log::Warning(msg);
}

bool Audio::onFrameClock() { return RunSettings::OnFrameClock(); }

double Audio::Now() {
  if (onFrameClock()) return Time::unscaledTimeAsDouble();
  auto& s = S();
  if (s.clock) return s.clock();
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  return duration<double>(steady_clock::now() - start).count();
}

void Audio::SetClockForTests(std::function<double()> clock) { S().clock = std::move(clock); }

void Audio::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  RunState::RegisterReset([] { SetClockForTests(nullptr); });
}

}  // namespace engine
