#pragma once
// The dialogue script of the test level (level 0): every bird empties the character's queues and
// has it ask a yes-or-no question at once. The start still sets the assign mode, the fixed-line
// queue (never read) and the first move, as on any level.
#include "Scripts/Borrak/Entity/Area/LevelSayAbstract.h"

namespace Borrak::Entity::Area {

class LevelSayTest : public LevelSayAbstract {
  ENGINE_CLASS(LevelSayTest, "Borrak.Entity.Area.LevelSayTest")
 public:
  void OnStart() override {}
  void NextSay(Prop::Entity::BirdLastInfoStruct lastInfoStruct) override;
};

}  // namespace Borrak::Entity::Area
