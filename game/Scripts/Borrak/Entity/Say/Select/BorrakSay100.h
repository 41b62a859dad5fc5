#pragma once
// The question with id 100: answered yes, the character at once gives a bird or takes one away (action
// 200 or 100, each with equal chance), ahead of anything waiting in the queue.
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunctionDefault.h"

namespace Borrak::Entity::Say::Select {

class BorrakSay100 : public Handle::BorrakSayFunctionDefault {
  ENGINE_CLASS(BorrakSay100, "Borrak.Entity.Say.Select.BorrakSay100")
 public:
  void OnYesComplete() override;
};

}  // namespace Borrak::Entity::Say::Select
