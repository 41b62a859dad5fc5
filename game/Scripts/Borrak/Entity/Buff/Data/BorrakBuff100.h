#pragma once
// A test effect: its start logs the record's duration and sets it to 10 s for this and every
// later start; its end logs that it ended. Only the test action BorrakHandle000 starts it.
#include "Scripts/Borrak/Entity/Buff/BorrakBuffFunctionDefault.h"

namespace Borrak::Entity::Buff::Data {

class BorrakBuff100 : public BorrakBuffFunctionDefault {
  ENGINE_CLASS(BorrakBuff100, "Borrak.Entity.Buff.Data.BorrakBuff100")
 public:
  void OnAwake() override {}
  void OnStart() override;
  void OnEnd() override;
};

}  // namespace Borrak::Entity::Buff::Data
