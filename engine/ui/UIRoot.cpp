/*
 * Turns pointer samples into presses, drags, clicks and focus, and drives every registered
 * animation. Step feeds StepPointer, which hit-tests when needed and passes a press through
 * BeginPress, MovePress and EndPress; a completed click goes to DispatchClick, which bubbles it
 * towards the root. The objects involved in a press are held by weak pointers, so they may die
 * between frames and each use locks them again. Window and design sizes meet in Relayout, whose
 * scale_ serves both the pointer conversions and Draw.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/ui/Controls.h"
#include "engine/ui/Render.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

UIRoot& UIRoot::Instance() {
  // Never destroyed: screens held in the game's statics may outlive any exit-time order.
  static auto* holder = new std::shared_ptr<UIRoot>(std::make_shared<UIRoot>());
  return **holder;
}

UIRoot::UIRoot() {
  isRoot_ = true;
  name_ = "root";
  const char* names[2] = {"normalLayer", "topLayer"};
  for (int i = 0; i < 2; ++i) {
    layers_[i] = std::make_shared<GComponent>();
    layers_[i]->SetName(names[i]);
    layers_[i]->SetAnchor(HAnchor::Stretch, VAnchor::Stretch);
    // The qualified call matters: this class's own AddChildAt forwards to layers_[0], so the first
    // layer would be added to itself.
    GComponent::AddChildAt(layers_[i], i);
  }
  Relayout();
}

void UIRoot::ResetForTests() {
  UIRoot& r = Instance();
  // These loops run over copies, since stopping an animation may change the registries. Animations
  // end before their targets are disposed of below.
  for (auto& t : std::vector(r.playing_)) t->Stop(false, false);
  for (auto& t : std::vector(r.tweens_)) t->Kill(false);
  r.playing_.clear();
  r.tweens_.clear();
  for (auto& l : r.layers_) {
    l->RemoveChildren(true);
    l->SetVisible(true);
  }
  r.layerOn_[0] = r.layerOn_[1] = true;
  r.hover_.reset();
  r.pressTarget_.reset();
  r.capture_.reset();
  r.downButton_.reset();
  r.focus_.reset();
  r.pressActive_ = r.pointerOver_ = r.pressTaken_ = r.wheelTaken_ = false;
  r.hitKnown_ = false;
  r.design_ = {1072, 603};
  r.screenW_ = 1072;
  r.screenH_ = 603;
  // The sizes above are written directly, so one layout covers both; SetScreenSize would return
  // early when the window size is unchanged.
  r.Relayout();
}

void UIRoot::SetDesignSize(float w, float h) {
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!(w > 0) || !(h > 0)) return;
  design_ = {w, h};
  Relayout();
}

void UIRoot::SetScreenSize(int w, int h) {
  // A zero size keeps the last usable layout. Step and Draw may both report the size each frame,
  // so an unchanged one must not cause a layout.
  if (w <= 0 || h <= 0 || (w == screenW_ && h == screenH_)) return;
  screenW_ = w;
  screenH_ = h;
  Relayout();
}

void UIRoot::Relayout() {
  // The smaller ratio wins, so the whole design area fits. With a 1072 x 603 design and a 2144 x
  // 1809 window, the ratios are 2 and 3, the scale is 2 and the root measures 1072 x 904.5.
  scale_ = std::min(screenW_ / design_.x, screenH_ / design_.y);
  // scale_ is a divisor here and in ScreenToRoot, so it must stay finite and above zero.
  if (!(scale_ > 0) || !std::isfinite(scale_)) scale_ = 1;
  SetSize(screenW_ / scale_, screenH_ / scale_);
  HitStateChanged();  // the pointer's pixels map to other root points
}

void UIRoot::AddToLayer(GObjectPtr child, int layer, int index) {
  if (!child) return;
  auto& l = layers_[layer];
  // A full-screen child is fitted to the layer's present size before it is anchored and attached,
  // so stretching starts from an exact fit.
  if (child->fullScreen()) {
    child->SetPosition(0, 0);
    child->SetSize(l->width(), l->height());
    child->SetAnchor(HAnchor::Stretch, VAnchor::Stretch);
  }
  l->AddChildAt(std::move(child), index);
}

// The index counts within the normal layer, not among the root's own children, which are the
// layers.
void UIRoot::AddChildAt(GObjectPtr child, int index) { AddToLayer(std::move(child), 0, index); }

void UIRoot::AddChild(GObjectPtr child, UILayer layer) {
  int i = layer == UILayer::Top ? 1 : 0;
  AddToLayer(std::move(child), i, layers_[i]->numChildren());
}

void UIRoot::RemoveChild(const GObjectPtr& child, bool dispose) {
  if (!child) return;
  // Children added through the root have a layer as parent, never the root itself. An object
  // nested deeper matches neither layer and is left where it is.
  for (auto& l : layers_)
    if (child->parent() == l.get()) l->RemoveChild(child, dispose);
}

void UIRoot::RemoveChildren(bool dispose) {
  for (auto& l : layers_) l->RemoveChildren(dispose);
}

const std::shared_ptr<GComponent>& UIRoot::layer(UILayer l) const { return layers_[l == UILayer::Top ? 1 : 0]; }

void UIRoot::SwitchLayer(UILayer l, bool on) {
  int i = l == UILayer::Top ? 1 : 0;
  // SetLayerEnabled compares both this flag and the layer's visibility, so a layer hidden directly
  // through SetVisible is also brought back in line.
  layerOn_[i] = on;
  layers_[i]->SetVisible(on);
}

Vector2 UIRoot::ScreenToRoot(Vector2 p) const { return {p.x / scale_, p.y / scale_}; }
Vector2 UIRoot::RootToScreen(Vector2 r) const { return {r.x * scale_, r.y * scale_}; }
// Flips y using the current window height: at height 603 and scale 1, a pointer at y = 0 lands on
// root y = 603. The window size must therefore be up to date first.
Vector2 UIRoot::PointerToRoot(Vector2 p) const { return ScreenToRoot({p.x, static_cast<float>(screenH_) - p.y}); }

GObjectPtr UIRoot::HitTestRoot(Vector2 rootPoint) {
  auto hit = GComponent::HitTest(rootPoint);
  // Hitting the bare root counts as hitting nothing, so empty screen neither takes presses nor
  // reports the pointer as over the UI.
  if (hit.get() == this) return nullptr;
  return hit;
}

void UIRoot::AddPlaying(std::shared_ptr<Transition> t) {
  // A second entry would advance the transition twice per Step, so one that is replayed while
  // still listed keeps its single place.
  if (std::find(playing_.begin(), playing_.end(), t) == playing_.end()) playing_.push_back(std::move(t));
}

// There is no duplicate check here, so a caller must register a tween once.
void UIRoot::AddTween(std::shared_ptr<UITween> t) { tweens_.push_back(std::move(t)); }

// Matches the object itself, not its descendants. Entries are not erased here; Step sweeps out the
// ones that no longer run.
void UIRoot::KillAnimationsOf(const GObject* target) {
  for (auto& tw : std::vector(tweens_))
    if (tw->target().get() == target) tw->Kill(false);
  for (auto& tr : std::vector(playing_))
    if (tr->owner() == target) tr->Stop(false, false);
}

// Counts by state rather than by list size, because stopped entries stay listed until the next
// sweep in Step.
int UIRoot::playingTransitionCount() const {
  return static_cast<int>(std::count_if(playing_.begin(), playing_.end(), [](auto& t) { return t->playing(); }));
}

int UIRoot::runningTweenCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->running(); }));
}

namespace {
// Starts at the object itself, so a press on a label inside a button finds that button, and the
// innermost of nested buttons wins.
std::shared_ptr<GButton> NearestButton(GObject* o) {
  for (; o; o = o->parent())
    if (auto b = std::dynamic_pointer_cast<GButton>(o->shared_from_this())) return b;
  return nullptr;
}

// An object counts as holding itself; a null ancestor is never found.
bool Holds(const GObject* ancestor, const GObject* o) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

std::shared_ptr<GTextInput> NearestTextInput(GObject* o) {
  for (; o; o = o->parent())
    if (auto t = std::dynamic_pointer_cast<GTextInput>(o->shared_from_this())) return t;
  return nullptr;
}
}  // namespace

std::shared_ptr<GTextInput> UIRoot::focusedInput() const { return focus_.lock(); }

void UIRoot::SetFocus(const std::shared_ptr<GTextInput>& field) { focus_ = field; }

void UIRoot::TypeText(std::string_view keys) {
  if (keys.empty()) return;
  auto f = focus_.lock();
  // The field may have been hidden since Step looked at it. Focus is left alone here, and the next
  // Step clears it.
  if (!f || !f->isShown()) return;
  f->Type(keys);
}

void UIRoot::BeginPress(const GObjectPtr& hit, Vector2 p) {
  pressActive_ = true;
  pressTarget_ = hit;
  capture_.reset();
  downButton_.reset();
  // A press on a text field focuses it; a press anywhere else ends the editing.
  focus_ = hit ? NearestTextInput(hit.get()) : nullptr;
  // A press that misses the UI still counts as active until it ends, but with no target it can't
  // become a click.
  if (!hit) return;
  for (GObject* o = hit.get(); o && !o->isRoot(); o = o->parent()) {
    if (o->WantsDrag()) {
      auto c = o->shared_from_this();
      capture_ = c;
      c->OnDragBegin(p);
      break;
    }
  }
  // Found independently of the drag capture: pressing a button inside a draggable list both
  // captures the list and lowers the button. DragCancelsClick later decides between them.
  if (auto b = NearestButton(hit.get())) {
    downButton_ = b;
    b->SetDown(true);
  }
}

void UIRoot::MovePress(Vector2 p) {
  auto cap = capture_.lock();
  if (cap && !cap->isDisposed()) cap->OnDragMove(p);
  if (auto b = downButton_.lock()) {
    auto h = hover_.lock();
    // The button rises when the pointer slides off it and lowers again on return, unless the
    // captured object's drag has cancelled the click.
    bool over = h && Holds(b.get(), h.get());
    b->SetDown(over && !(cap && cap->DragCancelsClick()));
  }
}

void UIRoot::EndPress(Vector2 p, bool withClick) {
  pressActive_ = false;
  auto cap = capture_.lock();
  bool cancelled = false;
  if (cap && !cap->isDisposed()) {
    cap->OnDragEnd(p);
    // Read after OnDragEnd, so a dragged object must keep its answer past the end of the drag.
    cancelled = cap->DragCancelsClick();
  }
  if (auto b = downButton_.lock()) b->SetDown(false);
  auto pt = pressTarget_.lock();
  // Cleared before any click goes out, so click handlers run with no press on record.
  capture_.reset();
  downButton_.reset();
  pressTarget_.reset();
  if (!withClick || cancelled || !pt || !pt->isShown()) return;
  // Tested afresh instead of using hover_, because ending the drag or raising the button may have
  // changed the tree.
  auto release = HitTestRoot(p);
  if (!release) return;
  // The click belongs to the deepest object that holds both the press and the release.
  GObject* common = nullptr;
  for (GObject* o = release.get(); o && !o->isRoot(); o = o->parent()) {
    if (Holds(o, pt.get())) {
      common = o;
      break;
    }
  }
  // Pressing one window and releasing over an unrelated one leaves just their layer in common,
  // which is no click. Pressing a button's icon and releasing on its label clicks the button.
  if (!common || common == layers_[0].get() || common == layers_[1].get()) return;
  DispatchClick(common->shared_from_this(), pt, p);
}

void UIRoot::DispatchClick(const GObjectPtr& from, const GObjectPtr& initiator, Vector2 p) {
  // The whole chain is locked before the first handler runs, so a handler may remove or dispose of
  // any link without breaking the walk.
  std::vector<GObjectPtr> chain;
  for (GObject* o = from.get(); o && !o->isRoot(); o = o->parent()) chain.push_back(o->shared_from_this());
  EventContext ctx;
  ctx.initiator = initiator.get();
  ctx.position = p;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    auto& o = chain[i];
    if (o->isDisposed()) continue;
    if (i > 0) {
      // The parent is checked again because an earlier handler may have moved the item. The list's
      // item event comes before its own onClick and uses a copied context, so stopping it does not
      // stop the bubbling.
      if (auto list = std::dynamic_pointer_cast<GList>(o); list && chain[i - 1]->parent() == list.get()) {
        EventContext itemCtx = ctx;
        itemCtx.sender = list.get();
        itemCtx.item = chain[i - 1].get();
        list->onClickItem.Call(itemCtx);
      }
    }
    ctx.sender = o.get();
    o->onClick.Call(ctx);
    if (ctx.stopped) break;
  }
}

bool UIRoot::MustHitTest(const PointerInput& in) const {
  return !hitKnown_ || in.pressed || in.released || in.wheel != 0 || in.held != hitHeld_ || in.x != hitX_ ||
         in.y != hitY_ || hitStateVersion() != hitVersion_;
}

void UIRoot::StepPointer(const PointerInput& in, bool test) {
  Vector2 p = PointerToRoot({in.x, in.y});
  // A still pointer over a still tree finds what it found last time: it is not tested again.
  // A press always tests (so `hit` is fresh wherever it is read below).
  GObjectPtr hit;
  if (test) {
    // Taken before the test, so changes made by the handlers that follow force a new test on the
    // next Step.
    hitVersion_ = hitStateVersion();
    hit = HitTestRoot(p);
    hover_ = hit;
    pointerOver_ = hit != nullptr;
    hitKnown_ = true;
    hitX_ = in.x;
    hitY_ = in.y;
    hitHeld_ = in.held;
  }
  if (in.pressed) {
    pressTaken_ = hit != nullptr;
    if (pressActive_) EndPress(p, false);  // the release of the last press was never seen
    BeginPress(hit, p);
  } else if (pressActive_) {
    MovePress(p);
  }
  if (pressActive_) {
    // A press and release in one frame reach both BeginPress and this line, so a quick tap still
    // clicks. If the button is simply no longer held, the release was missed and the press ends
    // without a click.
    if (in.released) EndPress(p, true);
    else if (!in.held && !in.pressed) EndPress(p, false);
  }
}

void UIRoot::Step(const PointerInput& in, double realDelta, double gameDelta) {
  pressTaken_ = false;
  // The size comes first because the pointer conversions below depend on it. The wheel follows, so
  // that the pointer's hit test sees the list already scrolled.
  if (in.screenW > 0 && in.screenH > 0) SetScreenSize(in.screenW, in.screenH);
  wheelTaken_ = in.valid && in.wheel != 0 && TakeWheel(PointerToRoot({in.x, in.y}), in.wheel);
  if (!focus_.expired())
    if (auto f = focus_.lock(); f && !f->isShown()) focus_.reset();
  if (!in.valid) {
    hover_.reset();
    pointerOver_ = false;
    // Forces a test when the pointer returns. A press survives the gap while the button is
    // reported held; otherwise it ends without a click.
    hitKnown_ = false;
    if (pressActive_ && (in.released || !in.held)) EndPress({}, false);
  } else if (const bool test = MustHitTest(in); test || in.pressed || pressActive_) {
    // A still pointer over a still tree, with no press going on, has nothing to do here.
    StepPointer(in, test);
  }

  // Negative, infinite or NaN time counts as no time, so animations never run backwards or jump.
  if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;
  if (!std::isfinite(gameDelta) || gameDelta < 0) gameDelta = 0;
  // Advanced from a copy: an animation's callback may start or stop others. Nothing playing
  // (the usual still screen) costs no copy at all.
  if (!playing_.empty()) {
    for (auto& t : std::vector(playing_)) t->Advance(realDelta);
    // Finished entries leave after the loop. One started by a callback is not in the copy, so it
    // first advances on the next Step.
    std::erase_if(playing_, [](auto& t) { return !t->playing(); });
  }
  if (!tweens_.empty()) {
    for (auto& tw : std::vector(tweens_)) tw->Advance(tw->ignoresTimeScale() ? realDelta : gameDelta);
    std::erase_if(tweens_, [](auto& t) { return !t->running(); });
  }
}

void UIRoot::Draw(SDL_Renderer* renderer) {
  if (!renderer) return;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0) SetScreenSize(w, h);
  DrawContext ctx;
  ctx.renderer = renderer;
  ctx.width = screenW_;
  ctx.height = screenH_;
  SDL_BlendMode oldMode;
  SDL_GetRenderDrawBlendMode(renderer, &oldMode);
  Affine toScreen{scale_, scale_, 0, 0};
  // Array order is drawing order: the normal layer first, then the top layer over it.
  for (auto& l : layers_) l->Draw(ctx, toScreen, 1);
  // Clipping and blend mode belong to the shared renderer, so they must not leak into whatever is
  // drawn next.
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, oldMode);
  render::EndFrame(ctx);
}

void UIRoot::ReleaseRenderResources() { render::ReleaseAll(); }

}  // namespace engine::ui
