#pragma once
// The character's speech bubble (component "BorrakSayDialogBox"): the line being said, floating
// beside the character, and for a yes-or-no question two answer buttons, the default one counting
// down the seconds left when the question has a time limit. The lowest of the screens, and the
// only one refreshed every frame: by the line being spoken.
//
// It keeps no state of its own: each call reads the current line and its player from
// BorrakBehaviorManager::Instance and the character from BorrakManager::Instance. It registers in
// BorrakManager::borrakSayDialogBox at every Init (no set-once check).
//
// Fades (0.5 s each way) run on game time: they stand still at time scale 0 while the tree goes
// on refreshing the bubble. A fade-out hides the bubble at its end unless a new line is being
// spoken by then. The answer buttons act on the question they were filled for, and only while it
// is still the current one. Used once the character, its behaviour manager or the current line
// is gone, the bubble hides at once and does nothing else.
#include "Scripts/Borrak/Manager/BorrakSayDialogBox.h"
#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Vimo::Entity::UI {

class BorrakSayDialogBoxEntity : public DefaultComponentEntity, public Borrak::Manager::BorrakSayDialogBox {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr const char* kCloseLog = "关闭对话框";
  static constexpr const char* kLogGroup = "行为树";

  using DefaultComponentEntity::DefaultComponentEntity;

  void Init() override;
  // Shows and fills the bubble for the current line and fades it in.
  void Open() override;
  // Places the bubble at the character and refreshes a timed question's countdown.
  void Update() override;
  // Fades out; at the end hides unless a line is being spoken.
  void Close() override;

  // The seconds a timed question shows: rounded to the nearest, halves to the even neighbour.
  static int SecondsLeft(float sayDuration, float sayCurrentTime);
  // `title` up to its first "(", followed by "(seconds)".
  static std::string CountdownText(std::string_view title, int seconds);

 private:
  // The character is gone (or there is nothing to show): hides at once.
  bool CharacterGone();
  void BindAnswers();
};

}  // namespace Vimo::Entity::UI
