#pragma once
// The question with id 200: answered yes, the character at once gives a prop or takes one away (action
// 400 or 300, each with equal chance), ahead of anything waiting in the queue.
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunctionDefault.h"

namespace Borrak::Entity::Say::Select {

class BorrakSay200 : public Handle::BorrakSayFunctionDefault {
  ENGINE_CLASS(BorrakSay200, "Borrak.Entity.Say.Select.BorrakSay200")
 public:
  void OnYesComplete() override;
};

}  // namespace Borrak::Entity::Say::Select
