#pragma once
// A screen that starts hidden and shows nothing of the game's state; the base of the game's
// screens, with the helpers they share: looking up named children, binding buttons, and the
// open and close styles.
//
// Open and close styles:
//   plain       Open: show, then Update.          Close: hide at once.
//   transition  Open: show, play "t0" forward, then Update.
//               Close: play "t0" in reverse; when it has finished, hide (and the screen's own
//               closing step, e.g. the menu resumes the game).
//   banner      Open: show, play "t0" forward with Close as its completion step, then Update.
// Transitions run on real time, also on hidden components and while the game is paused.
//
// A play of "t0" replaces the one running, and only the newest play's completion step may run.
// A closing step that an Open cuts short is reported to that Open (PlayForward returns true), so
// a screen can settle what the dropped step would have done.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Vimo/Entity/VimoComponentEntity.h"
#include "engine/ui/UI.h"

namespace Vimo::Entity {

class DefaultComponentEntity : public VimoComponentEntity {
 public:
  static constexpr const char* kTransitionName = "t0";

  explicit DefaultComponentEntity(ComponentPtr component);

  // Hides the component.
  void Init() override;
  // Nothing to show.
  void Update() override {}

  // A closing transition has started and its completion step has not run yet.
  bool closing() const { return closing_; }

 protected:
  using GObjectPtr = engine::ui::GObjectPtr;

  // The named direct child of the screen's component; null (with an error naming the component)
  // when it has none.
  GObjectPtr Child(std::string_view childName) const;
  template <class T>
  std::shared_ptr<T> ChildAs(std::string_view childName) const {
    return component ? component->GetChildAs<T>(childName) : nullptr;
  }
  void SetChildText(std::string_view childName, std::string_view text) const;
  void SetChildVisible(std::string_view childName, bool visible) const;

  // Binds a click on the named child to a method of this screen (once: binding again adds no copy).
  template <class S>
  void Bind(std::string_view childName, void (S::*method)()) {
    if (auto c = Child(childName)) c->onClick.Add(static_cast<S*>(this), method);
  }

  void OpenPlain();
  void ClosePlain();
  // Plays "t0" forward; `onComplete` runs at its end unless a later play replaced it. Returns
  // true when this cut short a closing transition whose step will now never run.
  bool PlayForward(std::function<void()> onComplete = {});
  // Plays "t0" in reverse and then `onComplete`, unless a later play replaced it. Without a
  // transition "t0" the step runs at once.
  void PlayBackward(std::function<void()> onComplete);

 private:
  void Play(bool reverse, std::function<void()> onComplete);

  std::uint64_t playSerial_ = 0;
  bool closing_ = false;
};

}  // namespace Vimo::Entity
