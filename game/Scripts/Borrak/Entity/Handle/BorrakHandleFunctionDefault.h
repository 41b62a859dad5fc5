#pragma once
// The action of every record whose class name names no class of its own: it does nothing and
// is finished before its turn comes. The numbered actions derive from it and act in OnStart.
//
// Whatever the action: once the character's object is gone the action skips the rest of its
// work (its sequences stop) and ends; an exception thrown by its hooks ends it too (logged), so
// its behaviour always finishes. Sequences catch their own throws with Fail.
//
// In developer mode an action that acts is named in the log as it does, before its first frame:
// "角色行动 <id> <title>". One that ends for want of a character writes nothing.
#include <exception>

#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunction.h"
#include "Scripts/Borrak/Entity/Handle/CharacterBodyRefs.h"

namespace Borrak::Entity::Handle {

class BorrakHandleFunctionDefault : public BorrakHandleFunction, public CharacterBodyRefs {
  ENGINE_CLASS(BorrakHandleFunctionDefault, "Borrak.Entity.Handle.BorrakHandleFunctionDefault")
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  bool OnCondition() override { return true; }
  void OnAwake() override {}
  void OnStart() override;  // ends at once
  void OnActivation() override {}
  void OnUpdate() override {}
  void OnHandleEnd() override {}
  void Activation() override;

 protected:
  // The character's object (nullptr when it or the manager is gone).
  static engine::GameObject* Character();
  // Logs the error with the action's class and ends the action.
  void Fail(const std::exception& e);

 private:
  // Ends the action (and its sequences) when the character is gone; true then.
  bool EndWithoutCharacter();
};

}  // namespace Borrak::Entity::Handle
