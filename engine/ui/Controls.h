#pragma once
// The component kinds with behaviour: button, list, progress bar, slider.
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/GComponent.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

// Clicked by a press and a release inside it. Its title is the text of its child "title" (or,
// when it has none, "text"); its icon is the url of its child "icon". Pressed, it shrinks a little.
class GButton : public GComponent {
 public:
  GButton();
  std::string title() const;
  void SetTitle(std::string_view t);
  std::string text() const override { return title(); }
  void SetText(std::string_view t) override { SetTitle(t); }
  std::string icon() const override;
  void SetIcon(std::string_view url) override;
  GObjectPtr titleObject() const;
  GObjectPtr iconObject() const;
  // Scale while held down (1 = no effect).
  float downScale() const { return downScale_; }
  void SetDownScale(float s) { downScale_ = s; }
  bool isDown() const { return down_; }
  void SetDown(bool d) { down_ = d; }
  void Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha) override;

 private:
  float downScale_ = 0.92f;
  bool down_ = false;
};

enum class ListLayout { Row, Column, Grid };

// Lays its children (the items) out in a row, a column or a grid, clipped to its rectangle.
// Items are made from the default item; numItems makes or removes items to reach the count and
// then calls the item renderer for items 0..n-1 at once.
class GList : public GComponent {
 public:
  GList();
  std::function<void(int index, const GObjectPtr& item)> itemRenderer;
  EventListener onClickItem;  // ctx.item: the clicked item

  const std::string& defaultItem() const { return defaultItem_; }
  void SetDefaultItem(std::string url) { defaultItem_ = std::move(url); }
  // A new item from `url` (default item when empty), not yet in the list; null when unknown.
  GObjectPtr CreateItem(std::string_view url = {}) const;
  // Makes an item from the default item and adds it at the end.
  GObjectPtr AddItemFromPool(std::string_view url = {});
  // Adds `count` items made from `url` (the default item when empty) at the end and lays the
  // list out once, not once per item. Stops at the first item that can't be made; returns how
  // many were added.
  int AddItemsFromPool(std::string_view url, int count);
  // Removes every item and disposes it.
  void RemoveChildrenToPool() { RemoveChildren(true); }
  int numItems() const { return numChildren(); }
  void SetNumItems(int n);
  // The same with the new items made by `make(url)` instead of a fresh package look-up (the
  // package's builder uses it so that items made inside a tree count against that tree's limits).
  using ItemMaker = std::function<GObjectPtr(std::string_view url)>;
  void SetNumItems(int n, const ItemMaker& make);

  ListLayout layout() const { return layout_; }
  void SetLayout(ListLayout l) {
    layout_ = l;
    Relayout();
  }
  int columns() const { return columns_; }
  void SetColumns(int c) {
    columns_ = c < 0 ? 0 : c;
    Relayout();
  }
  float lineGap() const { return lineGap_; }
  float columnGap() const { return columnGap_; }
  void SetGaps(float lineGap, float columnGap) {
    lineGap_ = lineGap;
    columnGap_ = columnGap;
    Relayout();
  }
  void SetAlign(AlignType a, VertAlignType v);
  void SetScrollPos(float s);
  void Relayout();
  // How many times the items have been laid out.
  long long layoutCount() const { return layouts_; }

  bool WantsDrag() const override;
  void OnDragBegin(Vector2 rootPoint) override;
  void OnDragMove(Vector2 rootPoint) override;
  void OnDragEnd(Vector2 rootPoint) override;
  bool DragCancelsClick() const override { return dragScrolled_; }
  // A list with overflow "scroll" takes the wheel: one notch up moves it one item (with its gap)
  // towards its start, down towards its end, within its range.
  bool OnWheel(float notches) override;
  // A list with overflow "scroll" is hit anywhere in its rectangle, between its items too: the
  // pointer there drags it and the wheel scrolls it (and a press there is the UI's, not the game's).
  GObjectPtr HitTest(Vector2 local) override;

 protected:
  void OnChildrenChanged() override { Relayout(); }
  void OnSizeChanged(float oldW, float oldH) override;

 private:
  bool Vertical() const { return layout_ != ListLayout::Row; }
  GObjectPtr MakeItem(const ItemMaker& make) const;
  long long layouts_ = 0;
  std::string defaultItem_;
  ListLayout layout_ = ListLayout::Column;
  int columns_ = 0;
  float lineGap_ = 0, columnGap_ = 0;
  int align_ = 0, valign_ = 0;  // 0 start, 1 centre, 2 end
  Vector2 content_;             // the size of the laid-out items
  float scroll_ = 0;            // the scroll offset along the main axis
  bool dragging_ = false, dragScrolled_ = false;
  float dragStart_ = 0, scrollAtDragStart_ = 0;
  bool inLayout_ = false;
};

// min, max, value; its child "bar" is given the fraction of its full width
// ((value - min) / (max - min), 0 when max <= min). An optional text child "title" shows
// the percentage.
class GProgressBar : public GComponent {
 public:
  float min() const { return min_; }
  float max() const { return max_; }
  float value() const { return value_; }
  void SetMin(float v) {
    min_ = v;
    Update();
  }
  void SetMax(float v) {
    max_ = v;
    Update();
  }
  void SetValue(float v) {
    value_ = v;
    Update();
  }
  float fraction() const;
  // Called once its children exist: remembers the bar's full width.
  void Setup();
  void Update();

 protected:
  void OnSizeChanged(float oldW, float oldH) override;

 private:
  float min_ = 0, max_ = 100, value_ = 0;
  float barFull_ = 0;
};

// min, max, value with a child "grip" moved along the track (the child "bar" when there is one,
// else the whole width) and a child "bar" filled to the value. onChanged fires when the user
// drags or presses it, never when code sets the value.
class GSlider : public GComponent {
 public:
  GSlider();
  EventListener onChanged;
  float min() const { return min_; }
  float max() const { return max_; }
  float value() const { return value_; }
  void SetMin(float v) {
    min_ = v;
    Update();
  }
  void SetMax(float v) {
    max_ = v;
    Update();
  }
  void SetValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool w) {
    whole_ = w;
    Update();
  }
  float fraction() const;
  void Setup();
  void Update();

  bool WantsDrag() const override { return true; }
  void OnDragBegin(Vector2 rootPoint) override;
  void OnDragMove(Vector2 rootPoint) override;
  void OnDragEnd(Vector2 rootPoint) override {}

 protected:
  void OnSizeChanged(float oldW, float oldH) override;

 private:
  void TrackRange(float& start, float& length) const;
  void DragTo(Vector2 rootPoint);
  float min_ = 0, max_ = 100, value_ = 0;
  bool whole_ = false;
  float barFull_ = 0, barX_ = 0;
};

}  // namespace engine::ui
