#pragma once
// Plays the bodies', props' and skills' effects through the scene's sound player, with the
// effect volume, no pan and normal pitch; from a list, one clip at random. Nothing plays while
// the scene has no sound player, or for an absent clip or an empty list.
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Level::Static {

class EffectSound {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static void Play(const Clip& clip);
  static void Play(const std::vector<Clip>& clipList);

  // Sees every request, played or not (a present clip, or the list asked from). Tests watch
  // with it; cleared between test cases.
  static inline std::function<void(const engine::AudioClip*)> observer;
};

}  // namespace Level::Static
