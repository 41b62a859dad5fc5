/*
 * Turns each frame's typed bytes into edits of the field's text. The focus is not stored here:
 * focused() compares this object with the pointer UIRoot holds, so taking or losing it goes
 * through the root. Type edits a copy of the text, writes it back once, then runs the handlers.
 */
#include "engine/ui/TextInput.h"

#include "engine/ui/Render.h"
#include "engine/ui/UIRoot.h"

namespace engine::ui {

bool GTextInput::focused() const { return UIRoot::Instance().focusedInput().get() == this; }

bool GTextInput::RequestFocus() {
  if (!isShown()) return false;
  UIRoot::Instance().SetFocus(std::static_pointer_cast<GTextInput>(shared_from_this()));
  return true;
}

void GTextInput::Blur() {
  if (focused()) UIRoot::Instance().SetFocus(nullptr);
}

void GTextInput::RemoveLastCharacter(std::string& s) {
  if (s.empty()) return;
  auto continuation = [&](std::size_t i) { return (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; };
  std::size_t last = s.size() - 1, i = last;
  // Back over the continuation bytes (10xxxxxx) to the lead byte; a character has at most 4 bytes.
  while (i > 0 && last - i < 3 && continuation(i)) --i;
  // Example: for "é" (C3 A9) i steps back to C3 and both bytes go; for "a" followed by a lone 80,
  // i lands on "a", which is no lead byte, so only the 80 goes.
  if (i != last && (static_cast<unsigned char>(s[i]) & 0xC0) != 0xC0) i = last;  // no lead byte: a stray byte
  s.erase(i);
}

void GTextInput::Type(std::string_view keys) {
  std::string t = text();
  auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
  long long characters = 0;
  for (char c : t) characters += continuation(c) ? 0 : 1;
  bool changed = false, submitted = false, dropping = false;
  for (std::size_t i = 0; i < keys.size() && !submitted; ++i) {
    char c = keys[i];
    if (c == '\b') {
      // Backspace on an empty text is no change, so onChanged stays quiet.
      changed = changed || !t.empty();
      RemoveLastCharacter(t);
      // Counted afresh, because removing a stray continuation byte leaves the count as it was.
      characters = 0;
      for (char k : t) characters += continuation(k) ? 0 : 1;
    } else if (c == '\n' || c == '\r') {
      submitted = true;
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
      // A character that doesn't fit goes whole, its continuation bytes with it.
      if (!continuation(c)) dropping = characters >= maxLength;
      if (dropping) continue;
      if (!continuation(c)) ++characters;
      t += c;
      changed = true;
    }
  }
  // Hold on to the field: a handler may dispose of it.
  auto self = shared_from_this();
  if (changed) {
    SetText(t);
    onChanged.Call(this);
  }
  // The onChanged handler may have disposed of the field, in which case no submit follows.
  if (submitted && !isDisposed()) {
    Blur();
    onSubmit.Call(this);
  }
}

void GTextInput::Dispose() {
  if (isDisposed()) return;
  Blur();
  onChanged.Clear();
  onSubmit.Clear();
  GTextField::Dispose();
}

void GTextInput::Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) {
  if (!focused()) {
    GTextField::Draw(ctx, parentToScreen, parentAlpha);
    return;
  }
  // The focused path bypasses GTextField::Draw, so visibility, alpha and graying are handled here.
  // The caret is added only to the drawn string, never to text().
  if (!internallyVisible()) return;
  float a = parentAlpha * alpha_;
  if (a <= 0.002f) return;
  if (grayed_) ++ctx.grayDepth;
  render::DrawText(ctx, text() + "|", format(), parentToScreen * LocalTransform(), w_, h_, a);
  if (grayed_) --ctx.grayDepth;
}

}  // namespace engine::ui
