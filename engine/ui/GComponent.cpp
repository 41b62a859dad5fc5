/*
 * Keeps the child list and the parent links in step, and passes drawing, hit-testing, resizing and
 * disposal down the tree. Children are held by shared pointers while the link back up is a plain
 * pointer, so code that takes a child out also clears its parent. Changes to the list end with
 * HitStateChanged and then OnChildrenChanged, through which subclasses react. Drawing walks the
 * list forwards and hit-testing backwards, so the topmost child is hit first.
 */
#include "engine/ui/GComponent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Render.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

GComponent::GComponent() = default;

// Children, controllers and transitions may be kept alive by other holders, so their plain
// pointers back to this component are cleared here.
GComponent::~GComponent() {
  for (auto& c : children_)
    if (c->parent_ == this) c->parent_ = nullptr;
  for (auto& c : controllers_) c->SetOwner(nullptr);
  for (auto& t : transitions_) t->SetOwner(nullptr);
}

GObjectPtr GComponent::GetChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

int GComponent::GetChildIndex(const GObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

GObjectPtr GComponent::FindChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

GObjectPtr GComponent::GetChild(std::string_view name) const {
  auto c = FindChild(name);
  if (!c) Log::Error("UI: no child \"" + std::string(name) + "\" in " + origin());
  return c;
}

GObjectPtr GComponent::GetChildByPath(std::string_view path) const {
  const GComponent* com = this;
  GObjectPtr found;
  while (true) {
    auto dot = path.find('.');
    // With no dot left, npos makes substr take the whole rest. "bossHealth.health" first looks up
    // "bossHealth" here, then "health" inside it.
    auto part = path.substr(0, dot);
    found = com->FindChild(part);
    if (!found || dot == std::string_view::npos) break;
    // A part followed by a dot must name a component, since the next part is searched among its
    // children.
    auto next = std::dynamic_pointer_cast<GComponent>(found);
    if (!next) {
      found = nullptr;
      break;
    }
    com = next.get();
    path = path.substr(dot + 1);
  }
  if (!found) Log::Error("UI: no child at path \"" + std::string(path) + "\" in " + origin());
  return found;
}

void GComponent::WrongKind(std::string_view name) const {
  Log::Error("UI: child \"" + std::string(name) + "\" of " + origin() + " is not of the kind asked for");
}

// These typed getters return null in two cases, each with its own error: GetChild reports a
// missing name, WrongKind a failed cast.
std::shared_ptr<GComponent> GComponent::GetComponent(std::string_view n) const { return GetChildAs<GComponent>(n); }
std::shared_ptr<GButton> GComponent::GetButton(std::string_view n) const { return GetChildAs<GButton>(n); }
std::shared_ptr<GTextField> GComponent::GetTextField(std::string_view n) const { return GetChildAs<GTextField>(n); }
std::shared_ptr<GLoader> GComponent::GetLoader(std::string_view n) const { return GetChildAs<GLoader>(n); }
std::shared_ptr<GList> GComponent::GetList(std::string_view n) const { return GetChildAs<GList>(n); }
std::shared_ptr<GProgressBar> GComponent::GetProgressBar(std::string_view n) const {
  return GetChildAs<GProgressBar>(n);
}
std::shared_ptr<GSlider> GComponent::GetSlider(std::string_view n) const { return GetChildAs<GSlider>(n); }

bool GComponent::IsAncestorOrSelf(const GObject* o) const {
  for (const GObject* p = this; p; p = p->parent_)
    if (p == o) return true;
  return false;
}

void GComponent::AddChildAt(GObjectPtr child, int index) {
  if (!child) return;
  if (child->isDisposed()) {
    Log::Error("UI: cannot add the disposed object " + child->origin() + " to " + origin());
    return;
  }
  // Without this check the tree could gain a cycle, and the walks up through parent_ would not
  // end.
  if (IsAncestorOrSelf(child.get())) {
    Log::Error("UI: cannot add " + child->origin() + " inside itself");
    return;
  }
  // A child already here is only moved; it is not detached and added again.
  if (child->parent_ == this) {
    SetChildIndex(child, index);
    return;
  }
  // The old parent lets go first, without disposing, and its own change hooks run before the child
  // appears here.
  if (child->parent_) child->parent_->RemoveChild(child, false);
  // An index out of range goes to the nearest end: -1 becomes 0.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  HitStateChanged();
  OnChildrenChanged();
}

void GComponent::RemoveChild(const GObjectPtr& child, bool dispose) {
  if (!child) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  GObjectPtr keep = child;  // the caller's reference may be the one in the list
  children_.erase(it);
  // The link is cut before disposal, so the child's Dispose starts without a parent.
  keep->parent_ = nullptr;
  if (dispose) keep->Dispose();
  HitStateChanged();
  OnChildrenChanged();
}

void GComponent::RemoveChildAt(int index, bool dispose) {
  if (index < 0 || index >= numChildren()) return;
  GObjectPtr c = children_[index];
  RemoveChild(c, dispose);
}

void GComponent::RemoveChildren(bool dispose) {
  std::vector<GObjectPtr> old;
  // Swapping first means that anything run by a child's Dispose sees an empty list here rather
  // than one being walked. The hooks below then run once for the whole batch.
  old.swap(children_);
  for (auto& c : old) {
    c->parent_ = nullptr;
    if (dispose) c->Dispose();
  }
  HitStateChanged();
  OnChildrenChanged();
}

void GComponent::SetChildIndex(const GObjectPtr& child, int index) {
  int cur = GetChildIndex(child.get());
  if (cur < 0) return;
  GObjectPtr keep = children_[cur];
  children_.erase(children_.begin() + cur);
  // The index counts positions after the child was taken out. With A, B, C, moving A to 1 gives B,
  // A, C, and moving it to 3 is clamped to 2, giving B, C, A.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, keep);
  HitStateChanged();
  OnChildrenChanged();
}

std::shared_ptr<Controller> GComponent::FindController(std::string_view name) const {
  for (auto& c : controllers_)
    if (c->name() == name) return c;
  return nullptr;
}

std::shared_ptr<Transition> GComponent::FindTransition(std::string_view name) const {
  for (auto& t : transitions_)
    if (t->name() == name) return t;
  return nullptr;
}

std::shared_ptr<Controller> GComponent::GetController(std::string_view name) const {
  auto c = FindController(name);
  if (!c) Log::Error("UI: no controller \"" + std::string(name) + "\" in " + origin());
  return c;
}

std::shared_ptr<Transition> GComponent::GetTransition(std::string_view name) const {
  auto t = FindTransition(name);
  if (!t) Log::Error("UI: no transition \"" + std::string(name) + "\" in " + origin());
  return t;
}

void GComponent::AddController(std::shared_ptr<Controller> c) {
  if (!c) return;
  c->SetOwner(this);
  controllers_.push_back(std::move(c));
}

void GComponent::AddTransition(std::shared_ptr<Transition> t) {
  if (!t) return;
  t->SetOwner(this);
  transitions_.push_back(std::move(t));
}

// Children without gears are skipped; only direct children are visited.
void GComponent::ApplyController(const Controller* c) {
  for (auto& child : children_)
    if (!child->gears().empty()) child->ApplyGears(c);
}

void GComponent::Dispose() {
  if (disposed_) return;
  // Set before anything else is torn down, so a nested call returns at once.
  disposed_ = true;
  HitStateChanged();
  UIRoot::Instance().KillAnimationsOf(this);
  for (auto& t : transitions_) t->Stop(false, false);
  onClick.Clear();
  std::vector<GObjectPtr> old;
  // Children leave the list and lose their parent before their own Dispose, so the
  // RemoveFromParent it ends with does not come back to this component.
  old.swap(children_);
  for (auto& c : old) {
    c->parent_ = nullptr;
    c->Dispose();
  }
  for (auto& c : controllers_) c->onChanged.Clear();
  RemoveFromParent();
}

void GComponent::OnSizeChanged(float oldW, float oldH) {
  // w_ and h_ already hold the new size: growing from 100 to 150 wide gives dw = 50.
  float dw = w_ - oldW, dh = h_ - oldH;
  // Copy: anchors may resize a child component, which never touches this list, but a
  // subclass hook might.
  auto kids = children_;
  for (auto& c : kids) c->ApplyAnchors(dw, dh);
}

void GComponent::Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) {
  if (!internallyVisible()) return;
  // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. A nearly transparent component
  // returns early, and its children are not drawn either.
  float a = parentAlpha * alpha_;
  if (a <= 0.002f) return;
  DrawContent(ctx, parentToScreen * LocalTransform(), a);
}

void GComponent::DrawContent(DrawContext& ctx, const Affine& m, float a) {
  // A depth rather than a flag, so leaving a grayed child does not end the graying of a grayed
  // parent.
  if (grayed_) ++ctx.grayDepth;
  // Comes before the clip is pushed, so the component's own drawing is not cut by it; only the
  // children are.
  DrawSelf(ctx, m, a);
  bool clip = overflow_ != Overflow::Visible;
  if (clip) render::PushClip(ctx, m, w_, h_);
  DrawChildren(ctx, m, a);
  if (clip) render::PopClip(ctx);
  if (grayed_) --ctx.grayDepth;
}

void GComponent::DrawChildren(DrawContext& ctx, const Affine& toScreen, float alpha) {
  // Drawing changes nothing in the tree, so the list is walked in place.
  for (const GObjectPtr& c : children_) c->Draw(ctx, toScreen, alpha);
}

GObjectPtr GComponent::HitTest(Vector2 local) {
  // With overflow Visible this test is skipped, so children sticking out of the rectangle can
  // still be hit.
  if (overflow_ != Overflow::Visible && !ContainsLocal(local)) return nullptr;
  for (int i = numChildren() - 1; i >= 0; --i) {
    GObject* c = children_[i].get();  // hit-testing changes nothing in the tree
    // Skipping a child skips everything below it too.
    if (c->isDisposed() || !c->internallyVisible() || !c->touchable()) continue;
    // Each child gets the point in its own coordinates; a null result lets the search go on to the
    // child beneath.
    if (auto hit = c->HitTest(c->ParentToLocal(local))) return hit;
  }
  // Reached only when no child took the point, so children win over an opaque background.
  if (opaque_ && ContainsLocal(local)) return shared_from_this();
  return nullptr;
}

}  // namespace engine::ui
