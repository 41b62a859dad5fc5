#pragma once
// Adds 10000 score (doubled under double score).
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandle800 : public BorrakHandleFunctionDefault {
  ENGINE_CLASS(BorrakHandle800, "Borrak.Entity.Handle.Data.BorrakHandle800")
 public:
  void OnStart() override;
};

}  // namespace Borrak::Entity::Handle::Data
