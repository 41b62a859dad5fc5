#pragma once
// Drops an obsidian block among the buildings where the character stands.
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandle1200 : public BorrakHandleFunctionDefault {
  ENGINE_CLASS(BorrakHandle1200, "Borrak.Entity.Handle.Data.BorrakHandle1200")
 public:
  void OnStart() override;
};

}  // namespace Borrak::Entity::Handle::Data
