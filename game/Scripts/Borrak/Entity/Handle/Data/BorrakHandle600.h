#pragma once
// Kills a pig drawn from the living pigs that are not bosses, after flying to it for 1 s.
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandleSequence.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandle600 : public BorrakHandleSequence {
  ENGINE_CLASS(BorrakHandle600, "Borrak.Entity.Handle.Data.BorrakHandle600")
 protected:
  engine::Routine Run() override;
};

}  // namespace Borrak::Entity::Handle::Data
