#pragma once
// A text field that takes typing.
//
// A press on it gives it the focus (one field at a time: the root keeps it); a press anywhere
// else, Enter, or the field leaving the screen (hidden, removed, disposed) takes it away. While a
// field has the focus the frame loop asks SDL for text events, so that an input method (Chinese
// through pinyin, say) types into it, and the root hands it each frame's typing after the clicks:
// characters go on the end, Backspace removes the last whole UTF-8 character, Enter ends the edit.
// While focused it shows a caret after its text. Typing stops at `maxLength` characters: each
// frame lays its whole text out again, so a field without an end would slow every frame down.
#include <string_view>

#include "engine/ui/Widgets.h"

namespace engine::ui {

class GTextInput : public GTextField {
 public:
  // The package field "maxLength" (1 to kMaxMaxLength) sets it for a field.
  static constexpr int kDefaultMaxLength = 256;
  static constexpr int kMaxMaxLength = 65536;
  // The most UTF-8 characters typing may make the text; what is typed beyond is dropped.
  // SetText is not cut to it.
  int maxLength = kDefaultMaxLength;

  // Runs after the user's typing changed the text (at most once a frame); never for SetText.
  EventListener onChanged;
  // Runs on Enter, once the field has lost the focus, with the text as it stands.
  EventListener onSubmit;

  bool focused() const;
  // Takes the focus (false when the field is not on the screen) / gives it up.
  bool RequestFocus();
  void Blur();

  // One frame's typing, as Input::inputString gives it: UTF-8 text, '\b' for Backspace, '\n' (or
  // '\r') for Enter; what comes after an Enter is dropped, and so are other control characters.
  // The root calls it for the focused field; calling it directly edits a field without focus.
  void Type(std::string_view keys);
  // Removes the last whole UTF-8 character of s (a stray byte of a broken one goes by itself).
  static void RemoveLastCharacter(std::string& s);

  void Dispose() override;
  void Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) override;
};

}  // namespace engine::ui
