#pragma once
// Adds 1000000 score (doubled under double score).
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandle900 : public BorrakHandleFunctionDefault {
  ENGINE_CLASS(BorrakHandle900, "Borrak.Entity.Handle.Data.BorrakHandle900")
 public:
  void OnStart() override;
};

}  // namespace Borrak::Entity::Handle::Data
