#pragma once
// Adds a bird drawn from the bird templates to the end of the queue.
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandle100 : public BorrakHandleFunctionDefault {
  ENGINE_CLASS(BorrakHandle100, "Borrak.Entity.Handle.Data.BorrakHandle100")
 public:
  void OnStart() override;
};

}  // namespace Borrak::Entity::Handle::Data
