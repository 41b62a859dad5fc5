#pragma once
// The action of every record whose class name names no class of its own: it does nothing and
// is finished before its turn comes. The numbered actions derive from it and act in OnStart.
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
};

}  // namespace Borrak::Entity::Handle
