#pragma once
// What the character asks of its speech bubble. The bubble reads the line to show, and its
// player, from BorrakBehaviorManager::Instance (currentSayEntity, currentSayFunction) each time.
//   Open     show and fill the bubble for the current line, fade in
//   Update   place the bubble at the character and refresh a question's countdown
//   Close    fade out, then hide unless a new line is being spoken
// The bubble registers itself in BorrakManager::borrakSayDialogBox when it is set up; until then
// the field is empty and the character speaks without one.
namespace Borrak::Manager {

class BorrakSayDialogBox {
 public:
  virtual ~BorrakSayDialogBox() = default;
  virtual void Open() = 0;
  virtual void Update() = 0;
  virtual void Close() = 0;
};

}  // namespace Borrak::Manager
