#pragma once
// The player's three volumes (0..1), changed by the menu's sliders. They last for the whole run
// and are never saved: every run starts from these defaults.
namespace Audio::Constant {

class AudioVolumeConstant {
 public:
  static constexpr float kDefaultMusicVolume = 0.2f;
  static constexpr float kDefaultEffectVolume = 0.2f;
  static constexpr float kDefaultSayVolume = 0.8f;

  // Applied to the music source by AudioManager::UpdateVolume.
  static inline float musicVolume = kDefaultMusicVolume;
  // Read at every effect played with volume -1, so a change reaches only effects started later.
  static inline float effectVolume = kDefaultEffectVolume;
  // Applied to the character's speech source by AudioManager::UpdateVolume.
  static inline float sayVolume = kDefaultSayVolume;
};

}  // namespace Audio::Constant
