#pragma once
// The actions that take time: each runs one timed sequence on its own component, started
// before the component's first frame, which ends the action itself (its state, the chosen
// bird, building or pig and the counters, is the sequence's). The behaviour's end destroys the
// component, which also stops a sequence still running.
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"
#include "engine/core/Routine.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandleSequence : public BorrakHandleFunctionDefault {
  ENGINE_ABSTRACT_CLASS("Borrak.Entity.Handle.Data.BorrakHandleSequence")
 public:
  void OnStart() override { StartCoroutine(Run()); }

 protected:
  // Ends the action when it is done, and through Fail when something in it throws.
  virtual engine::Routine Run() = 0;
};

}  // namespace Borrak::Entity::Handle::Data
