#pragma once
// Adds a prop drawn from the prop templates to the prop list.
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandle300 : public BorrakHandleFunctionDefault {
  ENGINE_CLASS(BorrakHandle300, "Borrak.Entity.Handle.Data.BorrakHandle300")
 public:
  void OnStart() override;
};

}  // namespace Borrak::Entity::Handle::Data
