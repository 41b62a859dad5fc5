#pragma once
// Area 2, level 21: the character has 5000 health (over the 9999999 its body gives itself on
// every level 21).
#include "Scripts/Borrak/Entity/Area/LevelSayDefault.h"

namespace Borrak::Entity::Area::Area2 {

class Level21 : public LevelSayDefault {
  ENGINE_CLASS(Level21, "Borrak.Entity.Area.Area2.Level21")
 public:
  static constexpr float kHealth = 5000;
  void OnStart() override;
};

}  // namespace Borrak::Entity::Area::Area2
