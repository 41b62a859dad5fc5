#include "Scripts/Borrak/Entity/Area/LevelSayAbstract.h"

#include "Scripts/Prop/Manager/BorrakHooks.h"

namespace Borrak::Entity::Area {

bool LevelSayAbstract::IsBorrakPresent() {
  const auto& present = Prop::Manager::BorrakHooks::isBorrakPresent;
  return present && present();
}

void LevelSayAbstract::Start() {
  if (IsBorrakPresent()) {
    SetAssignBehaviorMode();
    SetDefaultSayQueue();
    SetMoveDistance();
  }
  OnStart();
}

// The character's behaviour manager, lines and moves come with the character; until then a
// level script has nothing to set up and nothing to say.
void LevelSayAbstract::SetAssignBehaviorMode() {}
void LevelSayAbstract::SetDefaultSayQueue() {}
void LevelSayAbstract::SetMoveDistance() {}
void LevelSayAbstract::NextSay(Prop::Entity::BirdLastInfoStruct) {}

}  // namespace Borrak::Entity::Area
