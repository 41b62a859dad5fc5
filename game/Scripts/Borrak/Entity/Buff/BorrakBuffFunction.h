#pragma once
// The component that runs one timed effect of the character (nothing of the bodies' buffs),
// on its own copy of the manager's function template. It runs from its first frame until its
// scaled time reaches the record's duration, or until the manager asks it to end; ending takes
// it out of the manager's running effects at once and destroys its object at the end of frame.
// The record is the manager's, shared by every start of the same effect.
#include <memory>

#include "Scripts/Borrak/Entity/BorrakBuffEntity.h"
#include "engine/core/Component.h"

namespace Borrak::Entity::Buff {

class BorrakBuffFunction : public engine::Component {
  ENGINE_ABSTRACT_CLASS("Borrak.Entity.Buff.BorrakBuffFunction")
 public:
  std::shared_ptr<BorrakBuffEntity> borrakBuffEntity;  // set by the manager right after it is made
  float currentTime = 0;                               // seconds run, scaled

  virtual void End() = 0;
  virtual void OnAwake() = 0;
  virtual void OnStart() = 0;
  virtual void OnUpdate() = 0;  // each frame, after the timer
  virtual void OnEnd() = 0;
};

}  // namespace Borrak::Entity::Buff
