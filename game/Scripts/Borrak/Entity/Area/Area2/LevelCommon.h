#pragma once
// The script of every level of area 2 without one of its own: the character has 500 health.
#include "Scripts/Borrak/Entity/Area/LevelSayDefault.h"

namespace Borrak::Entity::Area::Area2 {

class LevelCommon : public LevelSayDefault {
  ENGINE_CLASS(LevelCommon, "Borrak.Entity.Area.Area2.LevelCommon")
 public:
  static constexpr float kHealth = 500;
  void OnStart() override;
};

}  // namespace Borrak::Entity::Area::Area2
