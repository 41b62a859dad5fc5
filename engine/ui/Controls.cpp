/*
 * Gives buttons, lists, progress bars and sliders their behaviour on top of GComponent, finding
 * their parts by child name, such as "title", "bar" or "grip". A list funnels changes of items,
 * alignment, size and scroll into Relayout, which measures the children, limits the scroll and
 * places them. Bars and sliders record the full bar width in Setup, and Update then scales it by
 * the current fraction. Setup therefore has to come before the first Update.
 */
#include "engine/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Render.h"
#include "engine/ui/UIPackage.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

// ---- GButton

GButton::GButton() { opaque_ = true; }

// "title" takes precedence over "text". With neither child, title() is empty and SetTitle does
// nothing.
GObjectPtr GButton::titleObject() const {
  if (auto t = FindChild("title")) return t;
  return FindChild("text");
}

GObjectPtr GButton::iconObject() const { return FindChild("icon"); }

std::string GButton::title() const {
  auto t = titleObject();
  return t ? t->text() : std::string();
}

void GButton::SetTitle(std::string_view t) {
  if (auto o = titleObject()) o->SetText(t);
}

std::string GButton::icon() const {
  auto i = iconObject();
  return i ? i->icon() : std::string();
}

void GButton::SetIcon(std::string_view url) {
  if (auto i = iconObject()) i->SetIcon(url);
}

void GButton::Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) {
  if (!internallyVisible()) return;
  float a = parentAlpha * alpha_;
  if (a <= 0.002f) return;
  Affine m = parentToScreen * LocalTransform();
  if (down_ && downScale_ != 1) {
    float k = downScale_;
    // The shift keeps the shrunken button centred. At a scale of 0.9 and a width of 100 it is 5,
    // so the button is drawn from 5 to 95. Only this drawing matrix changes, not the button's
    // position or size.
    m = m * Affine{k, k, (1 - k) * w_ / 2, (1 - k) * h_ / 2};
  }
  DrawContent(ctx, m, a);
}

// ---- GList

GList::GList() { overflow_ = Overflow::Hidden; }

GObjectPtr GList::CreateItem(std::string_view url) const {
  std::string u = url.empty() ? defaultItem_ : std::string(url);
  if (u.empty()) {
    Log::Error("UI: list " + origin() + " has no default item");
    return nullptr;
  }
  return UIPackage::CreateObjectFromURL(u);
}

GObjectPtr GList::MakeItem(const ItemMaker& make) const {
  if (!make || defaultItem_.empty()) return CreateItem();  // which names a missing default item
  return make(defaultItem_);
}

GObjectPtr GList::AddItemFromPool(std::string_view url) {
  auto item = CreateItem(url);
  if (item) AddChild(item);
  return item;
}

// Stops at the first item that can't be made and returns how many were added, which may be fewer
// than asked.
int GList::AddItemsFromPool(std::string_view url, int count) {
  int added = 0;
  const bool outer = inLayout_;
  inLayout_ = true;  // one layout at the end, not one per item
  for (; added < count; ++added) {
    auto item = CreateItem(url);
    if (!item) break;
    AddChild(item);
  }
  // The earlier value is restored, not false, so a call made while layout is held off leaves it
  // held off, and the Relayout below returns at once.
  inLayout_ = outer;
  Relayout();
  return added;
}

void GList::SetNumItems(int n) { SetNumItems(n, nullptr); }

// Grows or trims the list at its end, so the items that stay keep their indices, then hands each
// to itemRenderer. A negative count means none. If an item can't be made, the list stays shorter
// than n.
void GList::SetNumItems(int n, const ItemMaker& make) {
  constexpr int kMaxItems = 10000;
  if (n < 0) n = 0;
  if (n > kMaxItems) {
    Log::Error("UI: list " + origin() + ": " + std::to_string(n) + " items asked, " + std::to_string(kMaxItems) +
               " made");
    n = kMaxItems;
  }
  inLayout_ = true;  // one layout at the end, not one per item
  while (numChildren() < n) {
    auto item = MakeItem(make);
    if (!item) break;
    AddChild(item);
  }
  while (numChildren() > n) RemoveChildAt(numChildren() - 1, true);
  inLayout_ = false;
  Relayout();
  if (!itemRenderer) return;
  auto renderer = itemRenderer;  // the renderer may replace itself
  // numChildren() is checked on each pass because creation may have stopped early and the renderer
  // itself may remove items.
  for (int i = 0; i < n && i < numChildren(); ++i) renderer(i, children_[i]);
}

void GList::SetAlign(AlignType a, VertAlignType v) {
  // Both alignments are stored as 0 for the start, 1 for the middle and 2 for the end, the codes
  // Relayout tests.
  align_ = a == AlignType::Left ? 0 : a == AlignType::Center ? 1 : 2;
  valign_ = v == VertAlignType::Top ? 0 : v == VertAlignType::Middle ? 1 : 2;
  Relayout();
}

void GList::SetScrollPos(float s) {
  scroll_ = s;
  Relayout();
}

// Works in two passes: first unscrolled positions and the content's extent, then alignment and
// scroll, which need that extent. The inLayout_ flag makes nested calls return, and callers also
// set it to batch changes.
void GList::Relayout() {
  if (inLayout_) return;
  inLayout_ = true;
  ++layouts_;
  std::vector<Vector2> pos(children_.size());
  float maxX = 0, maxY = 0;
  if (layout_ == ListLayout::Row) {
    float x = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
      auto& c = children_[i];
      pos[i] = {x, 0};
      x += c->width() + columnGap_;
      maxX = std::max(maxX, pos[i].x + c->width());
      maxY = std::max(maxY, c->height());
    }
  } else if (layout_ == ListLayout::Column) {
    float y = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
      auto& c = children_[i];
      pos[i] = {0, y};
      y += c->height() + lineGap_;
      maxX = std::max(maxX, c->width());
      maxY = std::max(maxY, pos[i].y + c->height());
    }
  } else {
    int cols = columns_;
    if (cols <= 0) {
      float iw = children_.empty() ? 1 : std::max(1.0f, children_[0]->width());
      // One gap is added to the width because the last column has none after it. A width of 320
      // with items of 100 and gaps of 10 gives 330 / 110 = 3 columns. The first child's width
      // stands for all of them.
      cols = std::max(1, static_cast<int>(std::floor((w_ + columnGap_) / (iw + columnGap_))));
    }
    float x = 0, y = 0, rowH = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
      auto& c = children_[i];
      if (i > 0 && i % cols == 0) {
        x = 0;
        y += rowH + lineGap_;
        rowH = 0;
      }
      pos[i] = {x, y};
      x += c->width() + columnGap_;
      rowH = std::max(rowH, c->height());
      maxX = std::max(maxX, pos[i].x + c->width());
      maxY = std::max(maxY, pos[i].y + c->height());
    }
  }
  content_ = {maxX, maxY};
  float ox = 0, oy = 0;
  // Alignment applies only where the content is smaller than the list; otherwise it starts at the
  // edge, so that scroll 0 shows its beginning.
  if (maxX < w_) ox = align_ == 1 ? (w_ - maxX) / 2 : align_ == 2 ? w_ - maxX : 0;
  if (maxY < h_) oy = valign_ == 1 ? (h_ - maxY) / 2 : valign_ == 2 ? h_ - maxY : 0;
  float range = Vertical() ? maxY - h_ : maxX - w_;
  // This clamp lets SetScrollPos and the drag code pass values out of range. Content of 500 in a
  // view of 300 scrolls from 0 to 200; content that fits is held at 0.
  scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, range));
  for (std::size_t i = 0; i < children_.size(); ++i) {
    float sx = Vertical() ? 0 : scroll_, sy = Vertical() ? scroll_ : 0;
    children_[i]->SetPosition(std::round(pos[i].x + ox - sx), std::round(pos[i].y + oy - sy));
  }
  inLayout_ = false;
}

void GList::OnSizeChanged(float oldW, float oldH) {
  GComponent::OnSizeChanged(oldW, oldH);
  Relayout();
}

bool GList::WantsDrag() const {
  if (overflow_ != Overflow::Scroll) return false;
  return Vertical() ? content_.y > h_ : content_.x > w_;
}

void GList::OnDragBegin(Vector2 rootPoint) {
  Vector2 p = RootToLocal(rootPoint);
  dragging_ = true;
  dragScrolled_ = false;
  dragStart_ = Vertical() ? p.y : p.x;
  scrollAtDragStart_ = scroll_;
}

void GList::OnDragMove(Vector2 rootPoint) {
  if (!dragging_) return;
  Vector2 p = RootToLocal(rootPoint);
  // The distance is measured from where the drag began, not from the last move. Up to 8 units
  // count as no scroll; beyond that the whole distance applies, even if the pointer comes back.
  // Starting at scroll 50, a move of -20 gives 70.
  float d = (Vertical() ? p.y : p.x) - dragStart_;
  if (!dragScrolled_ && std::fabs(d) > 8) dragScrolled_ = true;
  if (dragScrolled_) SetScrollPos(scrollAtDragStart_ - d);
}

GObjectPtr GList::HitTest(Vector2 local) {
  GObjectPtr hit = GComponent::HitTest(local);
  // A point in a scrolling list that hits no child, such as a gap between items, counts as a hit
  // on the list itself.
  if (!hit && overflow_ == Overflow::Scroll && ContainsLocal(local)) return shared_from_this();
  return hit;
}

bool GList::OnWheel(float notches) {
  if (overflow_ != Overflow::Scroll) return false;
  if (!children_.empty() && std::isfinite(notches)) {
    const auto& first = children_.front();
    // One notch moves by the first item plus its gap, and by at least 1. With a height of 40 and a
    // gap of 10, a notch of 1 takes scroll 100 to 50.
    float step = Vertical() ? first->height() + lineGap_ : first->width() + columnGap_;
    SetScrollPos(scroll_ - notches * std::max(step, 1.0f));
  }
  return true;
}

void GList::OnDragEnd(Vector2 rootPoint) {
  OnDragMove(rootPoint);
  dragging_ = false;
}

// ---- GProgressBar

float GProgressBar::fraction() const {
  // The negated test also catches NaN limits, and an empty or reversed range gives 0 instead of a
  // division by zero.
  if (!(max_ > min_)) return 0;
  float f = (value_ - min_) / (max_ - min_);
  if (!std::isfinite(f)) return 0;
  return std::clamp(f, 0.0f, 1.0f);
}

// Has to run while the bar still has its full width: Update shrinks it, and a later Setup would
// take the shrunken width as full.
void GProgressBar::Setup() {
  auto bar = FindChild("bar");
  barFull_ = bar ? bar->width() : 0;
  Update();
}

void GProgressBar::Update() {
  if (auto bar = FindChild("bar")) bar->SetWidth(barFull_ * fraction());
}

void GProgressBar::OnSizeChanged(float oldW, float oldH) {
  GComponent::OnSizeChanged(oldW, oldH);
  auto bar = FindChild("bar");
  // A stretched bar's full width grows with the component, whatever part is showing. A full width
  // of 200 widened by 20 becomes 220, so at half it is 110.
  if (bar && bar->hAnchor() == HAnchor::Stretch) barFull_ += w_ - oldW;
  Update();
}

// ---- GSlider

GSlider::GSlider() { opaque_ = true; }

float GSlider::fraction() const {
  if (!(max_ > min_)) return 0;
  float f = (value_ - min_) / (max_ - min_);
  if (!std::isfinite(f)) return 0;
  return std::clamp(f, 0.0f, 1.0f);
}

// Sets the value without firing onChanged, which only a drag does here, so a listener can call it
// without setting itself off.
void GSlider::SetValue(float v) {
  if (!std::isfinite(v)) return;
  value_ = max_ > min_ ? std::clamp(v, min_, max_) : min_;
  Update();
}

void GSlider::Setup() {
  auto bar = FindChild("bar");
  barFull_ = bar ? bar->width() : 0;
  barX_ = bar ? bar->x() : 0;
  Update();
}

// Without a bar of positive width, the slider's whole width serves as the track.
void GSlider::TrackRange(float& start, float& length) const {
  if (barFull_ > 0) {
    start = barX_;
    length = barFull_;
  } else {
    start = 0;
    length = w_;
  }
}

void GSlider::Update() {
  float f = fraction();
  if (auto bar = FindChild("bar")) bar->SetWidth(barFull_ * f);
  if (auto grip = FindChild("grip")) {
    float start, length;
    TrackRange(start, length);
    float cx = start + length * f;
    // Centres the grip on the value, allowing for an x that refers to the pivot. With the centre
    // at 110 and a width of 20, x is 100, or 110 when a pivot of 0.5 is the anchor.
    float gx = cx - grip->width() / 2 + (grip->pivotAsAnchor() ? grip->pivot().x * grip->width() : 0);
    grip->SetX(gx);
  }
}

void GSlider::OnSizeChanged(float oldW, float oldH) {
  GComponent::OnSizeChanged(oldW, oldH);
  auto bar = FindChild("bar");
  if (bar) {
    barX_ = bar->x();
    if (bar->hAnchor() == HAnchor::Stretch) barFull_ += w_ - oldW;
  }
  Update();
}

// Maps the pointer to a value along the track, so a press jumps straight there with no threshold.
// In a range of 0 to 5, half way is 2.5, or 3 with whole_ set. Listeners run after the bar and
// grip have moved, and only if the value changed.
void GSlider::DragTo(Vector2 rootPoint) {
  Vector2 p = RootToLocal(rootPoint);
  float start, length;
  TrackRange(start, length);
  if (length <= 0) return;
  float f = std::clamp((p.x - start) / length, 0.0f, 1.0f);
  float v = min_ + f * (max_ - min_);
  if (whole_) v = std::round(v);
  if (!(max_ > min_)) v = min_;
  if (v == value_) return;
  value_ = v;
  Update();
  onChanged.Call(this);
}

void GSlider::OnDragBegin(Vector2 rootPoint) { DragTo(rootPoint); }
void GSlider::OnDragMove(Vector2 rootPoint) { DragTo(rootPoint); }

}  // namespace engine::ui
