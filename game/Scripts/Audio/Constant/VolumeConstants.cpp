// Tests start every case from a fresh run: the volumes go back to their defaults.
#include "Scripts/Audio/Constant/AudioVolumeConstant.h"
#include "Scripts/Audio/Constant/VolumeConstant.h"
#include "engine/core/RunState.h"

namespace Audio::Constant {
namespace {
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] {
    AudioVolumeConstant::musicVolume = AudioVolumeConstant::kDefaultMusicVolume;
    AudioVolumeConstant::effectVolume = AudioVolumeConstant::kDefaultEffectVolume;
    AudioVolumeConstant::sayVolume = AudioVolumeConstant::kDefaultSayVolume;
    VolumeConstant::musicVolume = VolumeConstant::kDefaultMusicVolume;
    VolumeConstant::effectVolume = VolumeConstant::kDefaultEffectVolume;
    VolumeConstant::sayVolume = VolumeConstant::kDefaultSayVolume;
  });
  return true;
}();
}  // namespace
}  // namespace Audio::Constant
