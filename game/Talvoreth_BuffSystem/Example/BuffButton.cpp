/*
 * Turns the typed text into an id and passes it to the handler. Each button method goes through
 * TypedId, which yields nothing when the field is missing or its text isn't a number. Only adding
 * catches BuffException.
 */
#include "Talvoreth_BuffSystem/Example/BuffButton.h"

#include <cstdint>
#include <limits>

#include "Talvoreth_BuffSystem/BuffSystem/BuffException.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_CLASS(BuffButton);

namespace {
// The range from tab to carriage return also covers newline, vertical tab and form feed.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

BuffButton::BuffButton() {
  // These strings are what the buttons look up, so renaming a method here means changing its
  // buttons too.
  RegisterMethod("AddBuff", [this] { AddBuff(); });
  RegisterMethod("RemoveBuff", [this] { RemoveBuff(); });
  RegisterMethod("InteruptBuff", [this] { InteruptBuff(); });
}

std::optional<int> BuffButton::ParseId(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Catches blank text and also a lone sign, which would otherwise read as 0.
  if (s.empty()) return std::nullopt;
  // Up to 2^31 for a negative number, 2^31 - 1 for a positive one.
  const int64_t limit =
      negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min()) : std::numeric_limits<int32_t>::max();
  int64_t n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
    // Checked after each digit, so n stays small enough for the next step to fit in 64 bits.
    // "2147483648" is refused, while "-2147483648" passes.
    if (n > limit) return std::nullopt;
  }
  return static_cast<int>(negative ? -n : n);
}

std::optional<int> BuffButton::TypedId() const {
  auto field = inputField.Get();
  if (!field) return std::nullopt;
  return ParseId(field->text());
}

void BuffButton::AddBuff() {
  auto id = TypedId();
  if (!id || !buffHandler) return;
  // An id the registry refuses (outside the collection, an empty place) is the user's typing:
  // say so and carry on, the handler is unchanged.
  try {
    buffHandler->AddBuff(*id, nullptr);
  } catch (const Talvoreth::BuffSystem::BuffException& e) {
    engine::Log::Error(e.what());
  }
}

void BuffButton::RemoveBuff() {
  auto id = TypedId();
  // The true asks for every held copy, which matters only for multipleCount buffs.
  if (id && buffHandler) buffHandler->RemoveBuff(*id, true);
}

void BuffButton::InteruptBuff() {
  auto id = TypedId();
  if (id && buffHandler) buffHandler->InteruptBuff(*id, true);
}

void BuffButton::Fields(engine::FieldVisitor& v) {
  v("inputField", inputField);
  v("buffHandler", buffHandler);
}
