#pragma once
// Takes a prop drawn from the prop list out of it (its hidden object stays).
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandle400 : public BorrakHandleFunctionDefault {
  ENGINE_CLASS(BorrakHandle400, "Borrak.Entity.Handle.Data.BorrakHandle400")
 public:
  void OnStart() override;
};

}  // namespace Borrak::Entity::Handle::Data
