#pragma once
// Area 1, level 21: the character knows how often it has been killed. It counts the levels of
// the area whose win recorded a kill of the character (levels, not kills; this one included),
// writes that count for every "$" of the level's fixed lines, follows them with Fixed group 300
// when it was never killed, or with groups 400 and 401 after 20 such levels, and says only
// Effect lines when it draws at random: Bad ones with the chance count/20, else Good ones.
#include "Scripts/Borrak/Entity/Area/LevelSayDefault.h"

namespace Borrak::Entity::Area::Area1 {

class Level21 : public LevelSayDefault {
  ENGINE_CLASS(Level21, "Borrak.Entity.Area.Area1.Level21")
 public:
  static constexpr int kNeverKilledGroup = 300;
  static constexpr int kOftenKilledGroup = 400;  // and the group after it
  static constexpr int kOftenKilled = 20;        // levels; also the draw's range

  int _killBorrakCount = 0;

  void OnStart() override {}
  void SetDefaultSayQueue() override;
  void NextSay(Prop::Entity::BirdLastInfoStruct lastInfoStruct) override;
};

}  // namespace Borrak::Entity::Area::Area1
