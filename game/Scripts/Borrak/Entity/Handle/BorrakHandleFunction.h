#pragma once
// The component that carries out one action of the character, made with its behaviour on a copy
// of the manager's function template. It acts before its first frame (OnStart), whether or not
// its turn has come; its turn (Activation) shows the record's skin; the handle task waits for
// `end`; the behaviour's end destroys its object (which also stops a sequence still running).
#include <memory>

#include "Scripts/Borrak/Entity/BorrakHandleEntity.h"
#include "engine/core/Component.h"

namespace Borrak::Entity::Handle {

class BorrakHandleFunction : public engine::Component {
  ENGINE_ABSTRACT_CLASS("Borrak.Entity.Handle.BorrakHandleFunction")
 public:
  std::shared_ptr<BorrakHandleEntity> borrakHandleEntity;  // set by the manager right after it is made
  bool available = false;                                  // set by Activation; per-frame updates run only then
  bool end = false;                                        // the action is finished (or was forced to end)

  virtual bool OnCondition() = 0;
  virtual void OnAwake() = 0;
  virtual void OnStart() = 0;
  virtual void OnActivation() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnHandleEnd() = 0;
  virtual void Activation() = 0;

  // OnHandleEnd, then `end`.
  void HandleEnd();
  // Destroys the component's object at the end of the frame.
  void DestroySelf();
};

}  // namespace Borrak::Entity::Handle
