/*
 * Keeps an object's geometry, visibility, page state and place in the tree, and converts points
 * between its local space and the root's. The setters that affect hit tests bump one shared
 * version count. A parent's resize comes in through ApplyAnchors and a controller's page change
 * through ApplyGears; both go through the ordinary setters for positions, so the subclass hooks
 * run as usual. Tweens are only created here: UIRoot runs them, and Dispose asks it to stop them.
 */
#include "engine/ui/GObject.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Controller.h"
#include "engine/ui/Controls.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {
namespace {
// Ids start at 1 and count up with each object constructed, so none repeats until the unsigned
// counter wraps.
unsigned NextId() {
  static unsigned next = 1;
  return next++;
}
}  // namespace

GObject::GObject() : id_(NextId()) {}
GObject::~GObject() = default;

std::string GObject::origin() const {
  std::string s = "\"" + name_ + "\"";
  if (origin_) s += " (" + *origin_ + ")";
  return s;
}

void GObject::SetPosition(float x, float y) {
  if (x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  HitStateChanged();
  OnPositionChanged();
}

void GObject::SetSize(float w, float h) {
  // NaN, infinite and negative sizes become 0 before the comparison, so a bad size set on an
  // already empty object changes nothing.
  if (!std::isfinite(w) || w < 0) w = 0;
  if (!std::isfinite(h) || h < 0) h = 0;
  if (w == w_ && h == h_) return;
  // The hook gets the old size as arguments because the fields already hold the new one when it
  // runs.
  float ow = w_, oh = h_;
  w_ = w;
  h_ = h;
  HitStateChanged();
  OnSizeChanged(ow, oh);
}

void GObject::SetPivot(float px, float py, bool asAnchor) {
  pivotX_ = px;
  pivotY_ = py;
  pivotAsAnchor_ = asAnchor;
  HitStateChanged();
}

void GObject::SetScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  HitStateChanged();
}

void GObject::SetAlpha(float a) {
  // std::clamp would let NaN through, so non-finite values are replaced first; infinities of
  // either sign give 1 as well.
  if (!std::isfinite(a)) a = 1;
  alpha_ = std::clamp(a, 0.0f, 1.0f);
}

bool GObject::onStage() const {
  for (const GObject* o = this; o; o = o->parent_)
    if (o->isRoot_) return true;
  return false;
}

bool GObject::isShown() const {
  for (const GObject* o = this; o; o = o->parent_) {
    // This test comes before the root test, so a hidden root hides everything under it.
    if (o->disposed_ || !o->internallyVisible()) return false;
    if (o->isRoot_) return true;
  }
  return false;
}

// Scaling keeps the pivot point in place. With x 10, width 100, pivot 0.5 and scale 2, px is 50
// and ox 60, so tx is -40 and the object spans -40 to 160 around 60. As anchor, ox is 10 and tx
// -90, which puts the pivot itself at 10.
Affine GObject::LocalTransform() const {
  float px = pivotX_ * w_, py = pivotY_ * h_;
  float ox = x_ + animOffset_.x + (pivotAsAnchor_ ? 0 : px);
  float oy = y_ + animOffset_.y + (pivotAsAnchor_ ? 0 : py);
  return {scaleX_, scaleY_, ox - px * scaleX_, oy - py * scaleY_};
}

Vector2 GObject::LocalToParent(Vector2 local) const { return LocalTransform().Apply(local); }
Vector2 GObject::ParentToLocal(Vector2 p) const { return LocalTransform().Inverse(p); }

Vector2 GObject::LocalToRoot(Vector2 local) const {
  Vector2 p = local;
  for (const GObject* o = this; o && !o->isRoot_; o = o->parent_) p = o->LocalToParent(p);
  return p;
}

// The parents' transforms have to be undone from the outermost inwards, but the walk up finds them
// innermost first; hence the list read backwards. The root's own transform takes no part, as in
// LocalToRoot.
Vector2 GObject::RootToLocal(Vector2 root) const {
  std::vector<const GObject*> chain;
  for (const GObject* o = this; o && !o->isRoot_; o = o->parent_) chain.push_back(o);
  Vector2 p = root;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->ParentToLocal(p);
  return p;
}

std::shared_ptr<UITween> GObject::TweenFade(float to, float duration) {
  // The start value is read now, when the tween is made, and the tween gets a weak handle to the
  // object.
  auto t = std::make_shared<UITween>(weak_from_this(), UITween::Property::Alpha, Vector2{alpha_, 0}, Vector2{to, 0},
                                     duration);
  UIRoot::Instance().AddTween(t);
  return t;
}

std::shared_ptr<UITween> GObject::TweenMove(Vector2 to, float duration) {
  auto t = std::make_shared<UITween>(weak_from_this(), UITween::Property::Position, position(), to, duration);
  UIRoot::Instance().AddTween(t);
  return t;
}

std::shared_ptr<UITween> GObject::TweenScale(Vector2 to, float duration) {
  auto t =
      std::make_shared<UITween>(weak_from_this(), UITween::Property::Scale, Vector2{scaleX_, scaleY_}, to, duration);
  UIRoot::Instance().AddTween(t);
  return t;
}

void GObject::RemoveFromParent() {
  if (!parent_) return;
  GComponent* p = parent_;
  // The temporary handle keeps the object alive during the call, even when the parent held the
  // last one. shared_from_this throws if no shared_ptr owns the object.
  p->RemoveChild(shared_from_this(), false);
}

// The flag is set first so that a repeated or nested call returns at once. Leaving the parent
// comes last because it may drop the last handle: no member may be touched after it.
void GObject::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  HitStateChanged();
  UIRoot::Instance().KillAnimationsOf(this);
  onClick.Clear();
  RemoveFromParent();
}

std::shared_ptr<GComponent> GObject::asCom() { return std::dynamic_pointer_cast<GComponent>(shared_from_this()); }
std::shared_ptr<GButton> GObject::asButton() { return std::dynamic_pointer_cast<GButton>(shared_from_this()); }
std::shared_ptr<GTextField> GObject::asTextField() { return std::dynamic_pointer_cast<GTextField>(shared_from_this()); }
std::shared_ptr<GLoader> GObject::asLoader() { return std::dynamic_pointer_cast<GLoader>(shared_from_this()); }
std::shared_ptr<GImage> GObject::asImage() { return std::dynamic_pointer_cast<GImage>(shared_from_this()); }
std::shared_ptr<GList> GObject::asList() { return std::dynamic_pointer_cast<GList>(shared_from_this()); }
std::shared_ptr<GProgressBar> GObject::asProgress() {
  return std::dynamic_pointer_cast<GProgressBar>(shared_from_this());
}
std::shared_ptr<GSlider> GObject::asSlider() { return std::dynamic_pointer_cast<GSlider>(shared_from_this()); }

void GObject::AddGear(Gear gear) {
  gears_.push_back(std::move(gear));
  ApplyGears(nullptr);
}

// Display gears are evaluated on each call, whichever controller changed, because the object shows
// only if all of them agree. The other gears act only for their own controller, so a page change
// elsewhere doesn't overwrite a position or touchability set since.
void GObject::ApplyGears(const Controller* changed) {
  bool shown = true;
  for (const Gear& g : gears_) {
    auto c = g.controller.lock();
    // A gear whose controller is gone is skipped, so it can't hide the object.
    if (!c) continue;
    int page = c->selectedIndex();
    bool follows = !changed || c.get() == changed;
    switch (g.type) {
      case Gear::Type::Display:
        if (std::find(g.pages.begin(), g.pages.end(), page) == g.pages.end()) shown = false;
        break;
      case Gear::Type::Touchable:
        if (follows) {
          bool t = g.defaultTouchable;
          for (auto& [p, v] : g.touchable)
            if (p == page) t = v;
          touchable_ = t;
        }
        break;
      case Gear::Type::Position:
        if (follows) {
          Vector2 v = g.defaultPosition;
          for (auto& [p, pos] : g.positions)
            if (p == page) v = pos;
          // Page positions are stored for the original parent size. A page x of 30 on a
          // right-anchored child becomes 50 once the parent has grown by 20.
          SetPosition(v.x + anchorShift_.x, v.y + anchorShift_.y);
        }
        break;
    }
  }
  gearVisible_ = shown;
  HitStateChanged();
}

// For a parent 20 wider, Center moves the child by 10, Right by 20, and Stretch widens it by 20.
// Moves are also added to anchorShift_, which ApplyGears needs later.
void GObject::ApplyAnchors(float dw, float dh) {
  float nx = x_, ny = y_, nw = w_, nh = h_;
  switch (hAnchor_) {
    case HAnchor::Left:
      break;
    case HAnchor::Center:
      nx += dw / 2;
      anchorShift_.x += dw / 2;
      break;
    case HAnchor::Right:
      nx += dw;
      anchorShift_.x += dw;
      break;
    case HAnchor::Stretch:
      nw += dw;
      break;
  }
  switch (vAnchor_) {
    case VAnchor::Top:
      break;
    case VAnchor::Middle:
      ny += dh / 2;
      anchorShift_.y += dh / 2;
      break;
    case VAnchor::Bottom:
      ny += dh;
      anchorShift_.y += dh;
      break;
    case VAnchor::Stretch:
      nh += dh;
      break;
  }
  SetPosition(nx, ny);
  if (nw != w_ || nh != h_) SetSize(std::max(0.0f, nw), std::max(0.0f, nh));
}

void GObject::Draw(DrawContext&, const Affine&, float) {}

// The right and bottom edges don't count as inside, so two objects side by side never both claim
// the edge they share.
GObjectPtr GObject::HitTest(Vector2 local) { return ContainsLocal(local) ? shared_from_this() : nullptr; }

}  // namespace engine::ui
