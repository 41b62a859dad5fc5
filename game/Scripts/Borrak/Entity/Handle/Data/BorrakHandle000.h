#pragma once
// A test of the character's hands: three cycles of moving, speaking a fixed line and a random
// one, and starting and stopping the timed effect 100; the fourth cycle's move ends it. No
// record reaches it (the id 0 names the class "BorrakHandle0"), so only code starts it.
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"
#include "engine/core/Routine.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandle000 : public BorrakHandleFunctionDefault {
  ENGINE_CLASS(BorrakHandle000, "Borrak.Entity.Handle.Data.BorrakHandle000")
 public:
  void OnStart() override {}
  void OnUpdate() override;
  void OnHandleEnd() override {}

  int _moveCount = 0;
  bool _flag = true;

 private:
  engine::Routine Cycle();
};

}  // namespace Borrak::Entity::Handle::Data
