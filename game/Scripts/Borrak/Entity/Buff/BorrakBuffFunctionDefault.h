#pragma once
// The effect of every record whose class name names no class of its own: it does nothing for
// its duration. Effects of their own derive from it and fill the hooks. Once the character's
// object is gone an effect ends at its next frame, without counting time or its own update.
// In developer mode each start is named in the log, before the effect's own start hook:
// "角色效果 <id> <title>".
#include "Scripts/Borrak/Entity/Buff/BorrakBuffFunction.h"

namespace Borrak::Entity::Buff {

class BorrakBuffFunctionDefault : public BorrakBuffFunction {
  ENGINE_CLASS(BorrakBuffFunctionDefault, "Borrak.Entity.Buff.BorrakBuffFunctionDefault")
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  // OnEnd, out of the manager's running effects (its own entry only: a fresh start of the same
  // effect keeps its place), the object destroyed. Ended twice in one frame (asked to end, then
  // its time runs out), OnEnd runs twice and the object goes once.
  void End() override;
  void OnAwake() override {}
  void OnStart() override {}
  void OnUpdate() override {}
  void OnEnd() override {}
};

}  // namespace Borrak::Entity::Buff
