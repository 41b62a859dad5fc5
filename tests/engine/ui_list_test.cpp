// Lists: numItems makes and removes items and renders them at once; layouts; item clicks; the
// wheel over a scrollable list.
#include "ui_fixture.h"

namespace uitest {
namespace {

constexpr const char* kPackage = R"({
  "name": "L",
  "components": {
    "Item": {"type": "button", "width": 50, "height": 30, "children": [
      {"type": "graph", "name": "bg", "width": 50, "height": 30},
      {"type": "text", "name": "text", "width": 50, "height": 30}]},
    "Box": {"width": 400, "height": 300, "children": [
      {"type": "list", "name": "list", "x": 10, "y": 20, "width": 180, "height": 200, "layout": "grid",
       "columns": 3, "lineGap": 5, "columnGap": 10, "defaultItem": "ui://L/Item"}]}
  }
})";

class UiList : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_NE(UIPackage::AddPackageFromText(kPackage, "list-test.json"), nullptr);
    box = UIPackage::CreateObject("L", "Box")->asCom();
    ASSERT_TRUE(box);
    list = box->GetList("list");
    ASSERT_TRUE(list);
  }
  std::shared_ptr<GComponent> box;
  std::shared_ptr<GList> list;
};

TEST_F(UiList, NumItemsGrowsAndShrinksAndRendersAllAtOnce) {
  std::vector<int> rendered;
  list->itemRenderer = [&](int i, const GObjectPtr& item) {
    rendered.push_back(i);
    item->SetText(std::to_string(i + 1));
  };
  list->SetNumItems(5);
  ASSERT_EQ(list->numItems(), 5);
  EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(list->GetChildAt(4)->text(), "5");

  GObjectPtr first = list->GetChildAt(0), last = list->GetChildAt(4);
  rendered.clear();
  list->SetNumItems(2);
  EXPECT_EQ(list->numItems(), 2);
  EXPECT_EQ(rendered, (std::vector<int>{0, 1}));
  EXPECT_EQ(list->GetChildAt(0), first) << "shrinking keeps the first items";
  EXPECT_TRUE(last->isDisposed()) << "removed items are disposed";

  list->SetNumItems(0);
  EXPECT_EQ(list->numItems(), 0);
  EXPECT_TRUE(first->isDisposed());
  list->SetNumItems(-3);
  EXPECT_EQ(list->numItems(), 0);
  EXPECT_TRUE(errors().empty()) << AllErrors();
}

TEST_F(UiList, ExistingItemsAreReusedByNumItems) {
  // The level screen adds its items first, then sets the count to the same number.
  for (int i = 0; i < 3; ++i) list->AddChild(list->CreateItem());
  GObjectPtr second = list->GetChildAt(1);
  int calls = 0;
  list->itemRenderer = [&](int, const GObjectPtr&) { ++calls; };
  list->SetNumItems(3);
  EXPECT_EQ(list->numItems(), 3);
  EXPECT_EQ(list->GetChildAt(1), second);
  EXPECT_EQ(calls, 3);
}

TEST_F(UiList, GridFlowsRowsWithGaps) {
  list->SetNumItems(5);
  // Three columns of 50 wide with 10 between them; rows of 30 with 5 between them.
  EXPECT_EQ(list->GetChildAt(0)->position(), Vector2(0, 0));
  EXPECT_EQ(list->GetChildAt(2)->position(), Vector2(120, 0));
  EXPECT_EQ(list->GetChildAt(3)->position(), Vector2(0, 35));
  EXPECT_EQ(list->GetChildAt(4)->position(), Vector2(60, 35));
  list->SetLayout(ListLayout::Row);
  EXPECT_EQ(list->GetChildAt(4)->position(), Vector2(240, 0));
  list->SetLayout(ListLayout::Column);
  EXPECT_EQ(list->GetChildAt(4)->position(), Vector2(0, 140));
}

TEST_F(UiList, RemovingAndDisposingEveryItem) {
  list->SetNumItems(4);
  GObjectPtr item = list->GetChildAt(3);
  list->RemoveChildren(true);
  EXPECT_EQ(list->numItems(), 0);
  EXPECT_TRUE(item->isDisposed());
  EXPECT_EQ(item->parent(), nullptr);
}

TEST_F(UiList, ClickOnAnItemReachesItsHandlerAndTheList) {
  root().AddChild(box);
  list->SetNumItems(4);
  int itemClicks = 0;
  GObject* clickedItem = nullptr;
  list->GetChildAt(3)->onClick.Add([&] { ++itemClicks; });
  list->onClickItem.Add([&](EventContext& e) { clickedItem = e.item; });
  // Item 3 is the first of the second row: list at (10, 20), item at (0, 35) in it.
  Click(10 + 25, 20 + 35 + 15);
  EXPECT_EQ(itemClicks, 1);
  EXPECT_EQ(clickedItem, list->GetChildAt(3).get());
  // Outside the list's rectangle its items are clipped away.
  list->SetLayout(ListLayout::Row);  // item 3 now lies at x 180..230, past the list's width
  Click(10 + 185, 20 + 15);
  EXPECT_EQ(itemClicks, 1);
}

TEST_F(UiList, RebuildingTheListFromAnItemsClickIsSafe) {
  root().AddChild(box);
  list->SetNumItems(3);
  int clicks = 0;
  list->GetChildAt(0)->onClick.Add([&] {
    ++clicks;
    list->RemoveChildren(true);
    list->SetNumItems(3);
  });
  Click(10 + 25, 20 + 15);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list->numItems(), 3);
}

// The wheel over a list with overflow "scroll" moves it one item (with its gap) a notch, within
// its range, and the root says it took the wheel, so that the game does not also zoom the world.
// Anywhere else the wheel is the game's.
TEST_F(UiList, TheWheelScrollsAScrollableListAndIsTakenOnlyThere) {
  root().AddChild(box);
  list->SetLayout(ListLayout::Column);
  list->SetNumItems(10);  // ten rows of 30 with gaps of 5: 345 high in a list 200 high
  auto wheel = [&](float rx, float ry, float notches) {
    PointerInput in = At(rx, ry);
    in.wheel = notches;
    root().Step(in, 0, 0);
    return root().WheelTakenThisFrame();
  };
  auto firstY = [&] { return list->GetChildAt(0)->y(); };

  // Not scrollable: the wheel passes through to the game, nothing moves.
  EXPECT_FALSE(wheel(10 + 25, 20 + 15, -1));
  EXPECT_EQ(firstY(), 0);

  list->SetOverflow(Overflow::Scroll);
  struct Turn {
    float notches, firstY;
  };
  const Turn turns[] = {
      {-1, -35},   // down a notch: one row further on
      {-2, -105},  // two more
      {-5, -145},  // stops at the end (345 - 200)
      {1, -110},   // back up one row
      {9, 0},      // stops at the start
  };
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.notches);
    EXPECT_TRUE(wheel(10 + 25, 20 + 15, t.notches)) << "over an item of the list";
    EXPECT_EQ(firstY(), t.firstY);
  }
  EXPECT_TRUE(wheel(10 + 170, 20 + 190, -1)) << "over the list's gap beside its items";
  EXPECT_FALSE(wheel(600, 500, -1)) << "over no UI at all";
  EXPECT_FALSE(root().WheelTakenThisFrame());
  EXPECT_FALSE(wheel(10 + 25, 20 + 15, 0)) << "no turn, nothing taken";
  // A step without a wheel turn forgets the last one.
  wheel(10 + 25, 20 + 15, -1);
  Advance(0, 0);
  EXPECT_FALSE(root().WheelTakenThisFrame());
}

}  // namespace
}  // namespace uitest
