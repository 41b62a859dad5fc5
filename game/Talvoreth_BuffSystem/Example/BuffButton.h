#pragma once
// The example's three buttons: add, remove or interrupt the buff whose id is typed in the text
// field. The text is a decimal integer with blanks around it and a sign allowed; anything else
// (a number beyond 32 bits included) does nothing. The buttons call the methods by name.
#include <optional>
#include <string_view>

#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "engine/core/Component.h"
#include "engine/ui/UIView.h"

class BuffButton : public engine::Component {
  ENGINE_CLASS(BuffButton, "BuffButton")
 public:
  engine::ui::UIObjectRef inputField;  // a text input
  engine::Ref<Talvoreth::BuffSystem::BuffHandler> buffHandler;

  BuffButton();

  void AddBuff();
  void RemoveBuff();
  void InteruptBuff();

  // " 20 " -> 20, "-3" -> -3, "+3" -> 3; "abc", "", "1.5", "99999999999" -> nothing.
  static std::optional<int> ParseId(std::string_view text);

  void Fields(engine::FieldVisitor& v) override;

 private:
  std::optional<int> TypedId() const;
};
