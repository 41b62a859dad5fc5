#pragma once
// Takes a waiting bird away: the character flies to it, lifts it 2 up and kills it (1.1 s).
#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandleSequence.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandle200 : public BorrakHandleSequence {
  ENGINE_CLASS(BorrakHandle200, "Borrak.Entity.Handle.Data.BorrakHandle200")
 protected:
  engine::Routine Run() override;
};

}  // namespace Borrak::Entity::Handle::Data
