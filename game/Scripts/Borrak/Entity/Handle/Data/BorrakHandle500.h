#pragma once
// The shovel: the character carries it to buildings drawn from the list and digs up to three
// of them away, 1 s each; at most 100 picks.
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandleSequence.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandle500 : public BorrakHandleSequence {
  ENGINE_CLASS(BorrakHandle500, "Borrak.Entity.Handle.Data.BorrakHandle500")
 protected:
  engine::Routine Run() override;
};

}  // namespace Borrak::Entity::Handle::Data
