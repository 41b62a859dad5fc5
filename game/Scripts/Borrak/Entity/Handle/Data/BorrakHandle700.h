#pragma once
// Spawns a pig drawn from the templates that are not bosses where the character stands.
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"

namespace Borrak::Entity::Handle::Data {

class BorrakHandle700 : public BorrakHandleFunctionDefault {
  ENGINE_CLASS(BorrakHandle700, "Borrak.Entity.Handle.Data.BorrakHandle700")
 public:
  void OnStart() override;
};

}  // namespace Borrak::Entity::Handle::Data
