#pragma once
// Ten hops to free places, 0.2 s each, dropping a pig of template 4 after each (about 2 s).
// No free place ends it.
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandleSequence.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandle1000 : public BorrakHandleSequence {
  ENGINE_CLASS(BorrakHandle1000, "Borrak.Entity.Handle.Data.BorrakHandle1000")
 protected:
  engine::Routine Run() override;
};

}  // namespace Borrak::Entity::Handle::Data
