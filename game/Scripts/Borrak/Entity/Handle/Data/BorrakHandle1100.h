#pragma once
// Sets the character's health to 5000, written directly: not a health change, the maximum
// untouched (the next change brings it back within range).
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandle1100 : public BorrakHandleFunctionDefault {
  ENGINE_CLASS(BorrakHandle1100, "Borrak.Entity.Handle.Data.BorrakHandle1100")
 public:
  void OnStart() override;
};

}  // namespace Borrak::Entity::Handle::Data
