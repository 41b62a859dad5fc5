#pragma once
// The base of everything on the UI: a rectangle in its parent's coordinates (origin at the
// upper-left corner, y down, design units) with a pivot, scale, alpha, visibility, touchability,
// edge anchors, per-page gears and a click listener.
//
// Objects are shared: parents own their children, game code holds std::shared_ptr handles.
// A disposed object is out of the tree for good: its tweens and transitions are stopped and its
// handlers cleared; a handle to it stays safe to use (calls change nothing that is drawn).
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Events.h"

namespace engine::ui {

class GComponent;
class GButton;
class GTextField;
class GLoader;
class GImage;
class GGraph;
class GList;
class GProgressBar;
class GSlider;
class Controller;
class UITween;
class UIRoot;
struct DrawContext;

// p' = (p.x * sx + tx, p.y * sy + ty): the toolkit has scale and translation only.
struct Affine {
  float sx = 1, sy = 1, tx = 0, ty = 0;
  Vector2 Apply(Vector2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
  Vector2 Inverse(Vector2 p) const { return {sx != 0 ? (p.x - tx) / sx : 0.0f, sy != 0 ? (p.y - ty) / sy : 0.0f}; }
  // This transform after `inner`: Apply(inner.Apply(p)).
  Affine operator*(const Affine& inner) const {
    return {sx * inner.sx, sy * inner.sy, sx * inner.tx + tx, sy * inner.ty + ty};
  }
};

using GObjectPtr = std::shared_ptr<GObject>;

// How a child follows its parent's edges when the parent is resized.
enum class HAnchor { Left, Center, Right, Stretch };
enum class VAnchor { Top, Middle, Bottom, Stretch };

// A controller-driven property of a child: its visibility, touchability or position per page.
struct Gear {
  enum class Type { Display, Touchable, Position };
  Type type = Type::Display;
  std::weak_ptr<Controller> controller;
  std::vector<int> pages;                          // Display: the pages on which the child shows
  std::vector<std::pair<int, bool>> touchable;     // Touchable: per page; other pages: defaultTouchable
  std::vector<std::pair<int, Vector2>> positions;  // Position: per page; other pages: defaultPosition
  bool defaultTouchable = true;
  Vector2 defaultPosition;
};

class GObject : public std::enable_shared_from_this<GObject> {
 public:
  GObject();
  virtual ~GObject();
  GObject(const GObject&) = delete;
  GObject& operator=(const GObject&) = delete;

  // Identity.
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  unsigned id() const { return id_; }
  GComponent* parent() const { return parent_; }
  // Where the object was made: e.g. "component \"TitleBox\" of assets/Vimo/Game.json" (for messages).
  std::string origin() const;

  // Geometry (parent coordinates, design units).
  float x() const { return x_; }
  float y() const { return y_; }
  Vector2 position() const { return {x_, y_}; }
  void SetX(float v) { SetPosition(v, y_); }
  void SetY(float v) { SetPosition(x_, v); }
  void SetPosition(float x, float y);
  void SetPosition(Vector2 p) { SetPosition(p.x, p.y); }
  float width() const { return w_; }
  float height() const { return h_; }
  Vector2 size() const { return {w_, h_}; }
  void SetSize(float w, float h);
  void SetWidth(float w) { SetSize(w, h_); }
  void SetHeight(float h) { SetSize(w_, h); }
  // Pivot as a fraction of the size; scaling happens about it. As anchor, the position names the
  // pivot point instead of the upper-left corner.
  Vector2 pivot() const { return {pivotX_, pivotY_}; }
  bool pivotAsAnchor() const { return pivotAsAnchor_; }
  void SetPivot(float px, float py, bool asAnchor = false);
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void SetScale(float sx, float sy);
  void SetScale(float s) { SetScale(s, s); }
  // The shift that transitions add to the position (see Transition: x and y tracks are offsets).
  Vector2 animOffset() const { return animOffset_; }
  void SetAnimOffset(Vector2 o) {
    if (o.x == animOffset_.x && o.y == animOffset_.y) return;
    animOffset_ = o;
    HitStateChanged();
  }

  HAnchor hAnchor() const { return hAnchor_; }
  VAnchor vAnchor() const { return vAnchor_; }
  void SetAnchor(HAnchor h, VAnchor v) {
    hAnchor_ = h;
    vAnchor_ = v;
  }
  // Covers the root now and follows its size (screens are made full-screen when added to it).
  bool fullScreen() const { return fullScreen_; }
  void SetFullScreen(bool on) { fullScreen_ = on; }

  // Appearance. Alpha multiplies down the tree.
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  // The object's own flag; a controller's display gear can hide it too (internallyVisible).
  bool visible() const { return visible_; }
  void SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    HitStateChanged();
  }
  bool internallyVisible() const { return visible_ && gearVisible_; }
  bool touchable() const { return touchable_; }
  void SetTouchable(bool t) {
    if (t == touchable_) return;
    touchable_ = t;
    HitStateChanged();
  }
  bool grayed() const { return grayed_; }
  void SetGrayed(bool g) { grayed_ = g; }
  // In the tree under the UI root.
  bool onStage() const;
  bool isRoot() const { return isRoot_; }
  // On stage and visible itself and through all its parents (and its root layer is on).
  bool isShown() const;

  // Text and icon of the object, for the kinds that have them (text field, button, loader).
  virtual std::string text() const { return {}; }
  virtual void SetText(std::string_view) {}
  virtual std::string icon() const { return {}; }
  virtual void SetIcon(std::string_view) {}

  // Coordinates: root (upper-left origin, design units) <-> this object's local space.
  Vector2 LocalToRoot(Vector2 local) const;
  Vector2 RootToLocal(Vector2 root) const;
  // Parent space <-> local space.
  Vector2 LocalToParent(Vector2 local) const;
  Vector2 ParentToLocal(Vector2 p) const;

  EventListener onClick;

  // Fades alpha to `to` over `duration` seconds of game time (stands still at time scale 0).
  // A fade does not stop an earlier one on the same object: both run, the later one last.
  std::shared_ptr<UITween> TweenFade(float to, float duration);
  std::shared_ptr<UITween> TweenMove(Vector2 to, float duration);
  std::shared_ptr<UITween> TweenScale(Vector2 to, float duration);

  void RemoveFromParent();
  // Takes the object out of the tree for good (children too).
  virtual void Dispose();
  bool isDisposed() const { return disposed_; }

  // Kind checks and casts (null when the object is of another kind).
  std::shared_ptr<GComponent> asCom();
  std::shared_ptr<GButton> asButton();
  std::shared_ptr<GTextField> asTextField();
  std::shared_ptr<GLoader> asLoader();
  std::shared_ptr<GImage> asImage();
  std::shared_ptr<GList> asList();
  std::shared_ptr<GProgressBar> asProgress();
  std::shared_ptr<GSlider> asSlider();
  template <class T>
  std::shared_ptr<T> as() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }

  // Free slot for game code.
  std::any data;

  // Gears (set up by the package loader; game code rarely needs them).
  void AddGear(Gear gear);
  const std::vector<Gear>& gears() const { return gears_; }
  // Applies the gears that follow `controller` (all gears when null).
  void ApplyGears(const Controller* controller);

  // A count that moves whenever anything a hit test reads may have changed on any object: the
  // tree, a position, size, pivot, scale or transition offset, visibility, touchability, a
  // gear, opacity, overflow, the root's scale. The UI root hit-tests a still pointer again only
  // after it moved. Objects off the stage move it too (it errs towards testing again).
  static unsigned long long hitStateVersion() { return hitStateVersion_; }

  // Internal: drawing and pointer hooks. Neither changes anything in the tree: a parent walks
  // its children's list in place while it draws or hit-tests them.
  virtual void Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha);
  // Hit test in local coordinates; returns the top-most object hit (this or a descendant).
  virtual GObjectPtr HitTest(Vector2 local);
  virtual bool WantsDrag() const { return false; }
  virtual void OnDragBegin(Vector2 rootPoint) {}
  virtual void OnDragMove(Vector2 rootPoint) {}
  virtual void OnDragEnd(Vector2 rootPoint) {}
  // True once a drag has turned into something else than a click (a list scrolled).
  virtual bool DragCancelsClick() const { return false; }
  // The mouse wheel turned over this object (notches, up positive): true when it took the wheel
  // (a scrollable list does, and scrolls); false passes it to the parent.
  virtual bool OnWheel(float notches) { return false; }
  // The transform from local space to parent space (with the transition offset).
  Affine LocalTransform() const;

  void SetOrigin(std::shared_ptr<const std::string> origin) { origin_ = std::move(origin); }

 protected:
  friend class GComponent;
  virtual void OnSizeChanged(float oldW, float oldH) {}
  virtual void OnPositionChanged() {}
  bool ContainsLocal(Vector2 p) const { return p.x >= 0 && p.y >= 0 && p.x < w_ && p.y < h_; }
  // Follow the parent's size change by dw, dh according to the anchors.
  void ApplyAnchors(float dw, float dh);
  static void HitStateChanged() { ++hitStateVersion_; }

  std::string name_;
  unsigned id_;
  GComponent* parent_ = nullptr;
  float x_ = 0, y_ = 0, w_ = 0, h_ = 0;
  float pivotX_ = 0, pivotY_ = 0;
  bool pivotAsAnchor_ = false;
  float scaleX_ = 1, scaleY_ = 1;
  Vector2 animOffset_;
  Vector2 anchorShift_;  // added by anchors since creation, so that position gears stay anchored too
  float alpha_ = 1;
  bool visible_ = true, gearVisible_ = true, touchable_ = true, grayed_ = false;
  bool disposed_ = false, fullScreen_ = false, isRoot_ = false;
  HAnchor hAnchor_ = HAnchor::Left;
  VAnchor vAnchor_ = VAnchor::Top;
  std::vector<Gear> gears_;
  std::shared_ptr<const std::string> origin_;

 private:
  inline static unsigned long long hitStateVersion_ = 0;
};

}  // namespace engine::ui
