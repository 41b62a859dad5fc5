#pragma once
// The dialogue script of every level without one of its own (nor one for its area).
#include "Scripts/Borrak/Entity/Area/LevelSayAbstract.h"

namespace Borrak::Entity::Area {

class LevelSayDefault : public LevelSayAbstract {
  ENGINE_CLASS(LevelSayDefault, "Borrak.Entity.Area.LevelSayDefault")
 public:
  void OnStart() override {}
};

}  // namespace Borrak::Entity::Area
