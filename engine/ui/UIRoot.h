#pragma once
// The UI root: one for the whole run. It is laid out at a design size (1072 x 603 for the game)
// and scaled by s = min(W / designW, H / designH) to a window of W x H pixels, covering the whole
// window: the root measures W / s by H / s, and full-screen components follow its size with their
// children anchored to the edges. Two layers, normal and top, each switchable (drawing and clicks).
//
// The frame loop calls, each frame, before the game's per-frame steps:
//   UIRoot::Instance().Step(pointer, Time::unscaledDeltaTime(), Time::deltaTime());
// and, after the world is drawn:
//   UIRoot::Instance().Draw(renderer);
// Step hit-tests the pointer (only when it moved, a button changed, or something a hit test reads
// changed since the last test: see GObject::hitStateVersion), dispatches the clicks, then advances transitions (real
// time) and tweens (game time unless real-time). The UI never swallows a press: the game reads its raw input on its
// own, and asks PressTakenThisFrame() when a press on a UI element must not also count as a press in the game. After
// the step the frame loop hands this frame's typing to the focused text field, if any:
//   UIRoot::Instance().TypeText(Input::inputString());
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/GComponent.h"

struct SDL_Renderer;

namespace engine::ui {

class GTextInput;
class Transition;
class UITween;

// The pointer as the frame loop sees it this frame.
struct PointerInput {
  bool valid = false;                                    // false: no pointer (no mouse, no touch)
  float x = 0, y = 0;                                    // screen pixels from the LOWER-left corner, y up
  bool pressed = false, held = false, released = false;  // this frame; press and release may share one
  float wheel = 0;                                       // this frame's wheel notches, up (away) positive
  int screenW = 0, screenH = 0;                          // window size in pixels (0: keep the last one)
};

enum class UILayer { Normal, Top };

class UIRoot : public GComponent {
 public:
  static UIRoot& Instance();
  // The UI's part of the run reset (tests call RunState::ResetRun): disposes every child, stops
  // every transition and tween, forgets the pointer, and goes back to the design size 1072 x 603
  // at a 1072 x 603 window with both layers on.
  static void ResetForTests();

  // The design size ("content scale factor"); re-lays out at once.
  void SetDesignSize(float w, float h);
  void SetContentScaleFactor(float w, float h) { SetDesignSize(w, h); }
  Vector2 designSize() const { return design_; }
  // The window size in pixels; re-lays out when it changes.
  void SetScreenSize(int w, int h);
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  float contentScale() const { return scale_; }

  // Adds on top of a layer (normal unless asked); full-screen objects are sized to the root.
  void AddChildAt(GObjectPtr child, int index) override;
  void AddChild(GObjectPtr child, UILayer layer = UILayer::Normal);
  void RemoveChild(const GObjectPtr& child, bool dispose = false) override;
  // Removes every child of both layers (disposing only when asked).
  void RemoveChildren(bool dispose = false) override;
  const std::shared_ptr<GComponent>& layer(UILayer l) const;
  void SetLayerEnabled(UILayer l, bool on) {
    const int i = l == UILayer::Top ? 1 : 0;
    if (layerOn_[i] != on || layers_[i]->visible() != on) SwitchLayer(l, on);
  }

  // Screen pixels with the origin at the UPPER-left (y down) -> root coordinates.
  Vector2 ScreenToRoot(Vector2 topLeftPixels) const;
  Vector2 RootToScreen(Vector2 root) const;
  // The game's pointer pixels (origin at the LOWER-left, y up) -> root coordinates.
  Vector2 PointerToRoot(Vector2 bottomLeftPixels) const;

  void Step(const PointerInput& pointer, double realDelta, double gameDelta);
  using GComponent::Draw;
  void Draw(SDL_Renderer* renderer);
  // Frees the textures made for a renderer; call before destroying it.
  void ReleaseRenderResources();

  // The top-most visible, touchable object at a root point (null when none).
  GObjectPtr HitTestRoot(Vector2 rootPoint);
  // Whether the pointer was over a touchable UI object at the last Step.
  bool PointerOverUI() const { return pointerOver_; }
  // Whether the last Step saw a press that landed on a visible, touchable UI object (a button, a
  // list item, an image: whatever HitTestRoot finds there). Valid for the frame from the UI step
  // on (the game's per-frame steps come after it), until the next Step; false after
  // ResetForTests and for a step without a pointer.
  bool PressTakenThisFrame() const { return pressTaken_; }
  // Whether the last Step's wheel turned over a scrollable UI object (a list with overflow
  // "scroll", whether or not it had room to move): that object scrolled, and the game leaves the
  // wheel alone (no zoom). Same lifetime as PressTakenThisFrame.
  bool WheelTakenThisFrame() const { return wheelTaken_; }
  GObjectPtr objectUnderPointer() const { return hover_.lock(); }

  // The text field that takes typing: set by a press on one, cleared by a press elsewhere, by
  // Enter, and at the next Step once the field is no longer shown. Null when none.
  std::shared_ptr<GTextInput> focusedInput() const;
  bool hasFocusedInput() const { return !focus_.expired(); }
  void SetFocus(const std::shared_ptr<GTextInput>& field);
  // Hands this frame's typing to the focused field (see GTextInput::Type); nothing without one.
  void TypeText(std::string_view keys);

  // Registries of running animations (used by Transition and UITween).
  void AddPlaying(std::shared_ptr<Transition> t);
  void AddTween(std::shared_ptr<UITween> t);
  // Stops (without completion) every tween on `target` and the transitions it owns.
  void KillAnimationsOf(const GObject* target);
  int playingTransitionCount() const;
  int runningTweenCount() const;

  UIRoot();

 private:
  void Relayout();
  void AddToLayer(GObjectPtr child, int layer, int index);
  void BeginPress(const GObjectPtr& hit, Vector2 p);
  void MovePress(Vector2 p);
  void EndPress(Vector2 p, bool withClick);
  void DispatchClick(const GObjectPtr& from, const GObjectPtr& initiator, Vector2 p);
  void SetButtonDown(bool down);
  // Offers the wheel to the object under the root point and its parents, nearest first; true
  // when one took it.
  bool TakeWheel(Vector2 rootPoint, float notches);
  // Whether the pointer's hit must be found again: it moved, a button or the wheel changed since the last
  // test, or something a hit test reads changed, or there was no test since a step without one.
  bool MustHitTest(const PointerInput& in) const;

  Vector2 design_{1072, 603};
  int screenW_ = 1072, screenH_ = 603;
  float scale_ = 1;
  std::shared_ptr<GComponent> layers_[2];
  bool layerOn_[2] = {true, true};
  void SwitchLayer(UILayer l, bool on);
  // The pointer's part of Step, when it has one: `test` says whether to hit-test again.
  void StepPointer(const PointerInput& in, bool test);
  std::vector<std::shared_ptr<Transition>> playing_;
  std::vector<std::shared_ptr<UITween>> tweens_;

  std::weak_ptr<GObject> hover_, pressTarget_, capture_;
  std::weak_ptr<GButton> downButton_;
  std::weak_ptr<GTextInput> focus_;
  bool pressActive_ = false, pointerOver_ = false, pressTaken_ = false, wheelTaken_ = false;
  // What the last hit test saw.
  bool hitKnown_ = false, hitHeld_ = false;
  float hitX_ = 0, hitY_ = 0;
  unsigned long long hitVersion_ = 0;
};

}  // namespace engine::ui
