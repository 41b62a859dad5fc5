#pragma once
// Two look-ups for the character: a free place to move to, and the voice of a line.
#include <memory>
#include <string>

#include "Scripts/Borrak/Entity/BorrakSayEntity.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Borrak::Utils {

class BorrakUtils : public engine::Component {
  ENGINE_CLASS(BorrakUtils, "Borrak.Utils.BorrakUtils")
 public:
  static constexpr int kPlaceTries = 1000;

  // A random point of the behaviour manager's roaming box (both corners included, whichever is
  // larger) strictly farther than `minDistance` from the character. Throws std::runtime_error
  // with "未找到Borrak可以移动的位置。" after kPlaceTries misses, or without a character or a
  // behaviour manager.
  static engine::Vector2 GetProperDistance(float minDistance);

  // The clip at "Audio/Borrak/<type name>/<sound name>", looked for before it is loaded:
  // nothing when no such file exists, when the file can't be played (the silent stand-in), or
  // when the sound name could leave its folder ("..", "/", "\", ":" or a control character;
  // logged once per line).
  static std::shared_ptr<engine::AudioClip> GetBorrakSaySound(const std::shared_ptr<Entity::BorrakSayEntity>& entity);
  // The resource path of a line's sound; "" when the name is unsafe.
  static std::string SaySoundPath(const Entity::BorrakSayEntity& entity);
  static bool IsSafeSoundName(const std::string& soundName);
};

}  // namespace Borrak::Utils
