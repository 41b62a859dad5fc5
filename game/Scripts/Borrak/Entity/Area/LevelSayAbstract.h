#pragma once
// The base of the per-level dialogue scripts. The level flow makes one when the level starts
// (found by class name: "Borrak.Entity.Area.Area<a>.Level<n>", then the area's
// "Borrak.Entity.Area.Area<a>.LevelCommon", then LevelSayDefault) and calls NextSay each time it
// brings a bird to the slingshot, with what the previous bird achieved.
//
// Before its first frame: while the character is present, SetAssignBehaviorMode,
// SetDefaultSayQueue and SetMoveDistance, in this order; then OnStart in any case.
//
// The base operations: the behaviour tree adds only waits and moves; the level's fixed lines are
// the unbroken run of Fixed groups from the level's base group id upward (area, level with a "0"
// before 1-9, "00": area 1 level 5 is 10500); the character walks in to 4 units above the bird
// queue's start and roams a box reaching 15 units toward the level and 6 away from it; each bird
// takes the next fixed line, or else, 3 times in 10, a line of Fixed group 100 (the previous bird
// killed a pig) or 200 (it didn't), else a random line of any grade.
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "Scripts/Bird/Entity/BirdLastInfoStruct.h"
#include "engine/core/Component.h"

namespace Borrak::Entity {
class BorrakSayEntity;
}

namespace Borrak::Entity::Area {

class LevelSayAbstract : public engine::Component {
  ENGINE_ABSTRACT_CLASS("Borrak.Entity.Area.LevelSayAbstract")
 public:
  using SayPtr = std::shared_ptr<Borrak::Entity::BorrakSayEntity>;

  static constexpr int kKilledGroup = 100;   // said after a bird that killed a pig
  static constexpr int kMissedGroup = 200;   // said after a bird that killed none
  static constexpr float kEntryRise = 4;     // the first move ends this far above the queue
  static constexpr float kEntrySeconds = 2;  // and takes this long

  // The level's fixed lines, in the order they are said, one per bird. An entry may be empty
  // (that bird gets no line). The records belong to the character's manager.
  std::deque<SayPtr> defaultSayQueue;

  void Start() final;

  virtual void OnStart() = 0;
  virtual void SetAssignBehaviorMode();
  virtual void SetDefaultSayQueue();
  virtual void SetMoveDistance();
  virtual void NextSay(Prop::Entity::BirdLastInfoStruct lastInfoStruct);

  // The character's object exists, is active and its body is not dying.
  static bool IsBorrakPresent();

  // The current level's base group id, or nothing (logged) when its text is no 32-bit integer,
  // which only an edited area table can cause.
  static std::optional<int> BaseGroupId();

 protected:
  // Appends one line of each Fixed group from `baseId` upward to the queue, stopping at the first
  // group without a line. `edit` (when given) sees each line before it is queued.
  void AppendFixedRun(int baseId, const std::function<void(const SayPtr&)>& edit = {});
  // Makes a Talk of the line and pushes it to be said at once; nothing for no line.
  static void PushTalk(const SayPtr& line);
};

}  // namespace Borrak::Entity::Area
