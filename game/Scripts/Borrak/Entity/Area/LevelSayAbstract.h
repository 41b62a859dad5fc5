#pragma once
// The base of the per-level dialogue scripts. The level flow makes one when the level starts
// (found by class name: "Borrak.Entity.Area.Area<a>.Level<n>", then the area's
// "Borrak.Entity.Area.Area<a>.LevelCommon", then LevelSayDefault) and calls NextSay each time it
// brings a bird to the slingshot, with what the previous bird achieved.
//
// Before its first frame: while the character is present, SetAssignBehaviorMode,
// SetDefaultSayQueue and SetMoveDistance, in this order; then OnStart in any case.
// The base operations are filled in with the character; until then they do nothing.
#include <deque>
#include <memory>

#include "Scripts/Bird/Entity/BirdLastInfoStruct.h"
#include "engine/core/Component.h"

namespace Borrak::Entity {
class BorrakSayEntity;
}

namespace Borrak::Entity::Area {

class LevelSayAbstract : public engine::Component {
  ENGINE_ABSTRACT_CLASS("Borrak.Entity.Area.LevelSayAbstract")
 public:
  // The level's fixed lines, in the order they are said, one per bird. An entry may be empty
  // (that bird gets no line). The records belong to the character's manager.
  std::deque<std::shared_ptr<Borrak::Entity::BorrakSayEntity>> defaultSayQueue;

  void Start() final;

  virtual void OnStart() = 0;
  virtual void SetAssignBehaviorMode();
  virtual void SetDefaultSayQueue();
  virtual void SetMoveDistance();
  virtual void NextSay(Prop::Entity::BirdLastInfoStruct lastInfoStruct);

  // The character's object exists, is active and is not dying.
  static bool IsBorrakPresent();
};

}  // namespace Borrak::Entity::Area
