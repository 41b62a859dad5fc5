#pragma once
// A second set of volume defaults beside AudioVolumeConstant. Nothing in the game reads it;
// the volumes in use are AudioVolumeConstant's.
namespace Audio::Constant {

class VolumeConstant {
 public:
  static constexpr float kDefaultMusicVolume = 0.3f;
  static constexpr float kDefaultEffectVolume = 0.8f;
  static constexpr float kDefaultSayVolume = 0.8f;

  static inline float musicVolume = kDefaultMusicVolume;
  static inline float effectVolume = kDefaultEffectVolume;
  static inline float sayVolume = kDefaultSayVolume;
};

}  // namespace Audio::Constant
