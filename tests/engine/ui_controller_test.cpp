// Controllers with pages and the gears of children on them.
#include "ui_fixture.h"

namespace uitest {
namespace {

// Switches controllers between pages and checks what the gears then do to the children. SetUp only
// loads this package; each test makes its own component, picks pages and reads back visibility,
// touch, position or clicks. Gear values may be keyed by page name ("locked") or by index ("1"),
// and "pages" may be a list of names or just a count. A page without a value in a gear uses the
// child's own place, so the badge is at (5, 5) on page 0.
constexpr const char* kPackage = R"({
  "name": "G",
  "components": {
    "Tile": {"width": 100, "height": 100,
      "controllers": [{"name": "c1", "pages": ["open", "locked"]}],
      "children": [
        {"type": "button", "name": "level", "width": 100, "height": 100,
         "gears": [{"type": "touchable", "controller": "c1", "values": {"locked": false}}]},
        {"type": "graph", "name": "lock", "x": 30, "y": 30, "width": 40, "height": 40,
         "gears": [{"type": "display", "controller": "c1", "pages": [1]}]},
        {"type": "text", "name": "badge", "x": 5, "y": 5, "width": 20, "height": 20,
         "gears": [{"type": "xy", "controller": "c1", "values": {"1": [60, 70]}}]}]},
    "Wide": {"width": 400, "height": 100,
      "controllers": [{"name": "side", "pages": 2, "selected": 1}],
      "children": [
        {"type": "graph", "name": "tag", "x": 300, "y": 10, "width": 20, "height": 20, "hAnchor": "right",
         "gears": [{"type": "xy", "controller": "side", "values": {"0": [10, 10]}}]}]}
  }
})";

class UiGears : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_NE(UIPackage::AddPackageFromText(kPackage, "gears.json"), nullptr);
    ASSERT_TRUE(errors().empty()) << AllErrors();
  }
};

TEST_F(UiGears, EachPageSetsVisibilityTouchabilityAndPosition) {
  auto tile = UIPackage::CreateObject("G", "Tile")->asCom();
  auto c1 = tile->GetController("c1");
  auto level = tile->GetChild("level"), lock = tile->GetChild("lock"), badge = tile->GetChild("badge");
  struct Expect {
    int page;
    bool lockShown, levelTouchable;
    Vector2 badgeAt;
  };
  // Page 0 comes twice: the second time shows that leaving page 1 undoes its values, with the
  // badge going from (60, 70) back to (5, 5).
  const Expect pages[] = {{0, false, true, {5, 5}}, {1, true, false, {60, 70}}, {0, false, true, {5, 5}}};
  for (const auto& e : pages) {
    c1->SetSelectedIndex(e.page);
    EXPECT_EQ(lock->internallyVisible(), e.lockShown) << "page " << e.page;
    EXPECT_TRUE(lock->visible()) << "a gear leaves the object's own flag alone";
    EXPECT_EQ(level->touchable(), e.levelTouchable) << "page " << e.page;
    EXPECT_EQ(badge->position(), e.badgeAt) << "page " << e.page;
  }
  // The object's own flag still hides it on a page where the gear shows it.
  c1->SetSelectedIndex(1);
  lock->SetVisible(false);
  EXPECT_FALSE(lock->internallyVisible());
}

TEST_F(UiGears, LockedPageKeepsTheLevelButtonFromBeingPressed) {
  auto tile = UIPackage::CreateObject("G", "Tile")->asCom();
  root().AddChild(tile);
  int clicks = 0;
  tile->GetChild("level")->onClick.Add([&] { ++clicks; });
  // (90, 90) lies on the button but outside the lock, which ends at 70, and outside the badge on
  // both pages. The second click therefore fails because of the touchable gear and not because
  // something covers the button.
  Click(90, 90);
  EXPECT_EQ(clicks, 1);
  tile->GetController("c1")->SetSelectedPage("locked");
  Click(90, 90);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiGears, PageChangesFireOnceAndBadPagesAreRefused) {
  auto tile = UIPackage::CreateObject("G", "Tile")->asCom();
  auto c1 = tile->GetController("c1");
  int changes = 0;
  c1->onChanged.Add([&] { ++changes; });
  c1->SetSelectedIndex(1);
  // Selecting the current page again is no change and must not fire the event.
  c1->SetSelectedIndex(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(c1->selectedPage(), "locked");
  // The pages are 0 and 1; a refused index leaves the selection where it was.
  c1->SetSelectedIndex(2);
  EXPECT_EQ(c1->selectedIndex(), 1);
  EXPECT_TRUE(HasError("no page 2"));
  EXPECT_EQ(tile->FindController("c9"), nullptr);
}

TEST_F(UiGears, StartPageAndAnchoredPositions) {
  auto wide = UIPackage::CreateObject("G", "Wide")->asCom();
  auto side = wide->GetController("side");
  auto tag = wide->GetChild("tag");
  EXPECT_EQ(side->selectedIndex(), 1);
  EXPECT_EQ(tag->position(), Vector2(300, 10));
  // The component grows by 100: the right-anchored tag follows, on every page.
  wide->SetSize(500, 100);
  EXPECT_EQ(tag->position(), Vector2(400, 10));
  // Page 0 was not showing during the resize, yet its value moved along as well: 10 + 100 = 110.
  side->SetSelectedIndex(0);
  EXPECT_EQ(tag->position(), Vector2(110, 10));
  // Back to 400 and not 300: the place used by pages without a value has to follow the resize too.
  side->SetSelectedIndex(1);
  EXPECT_EQ(tag->position(), Vector2(400, 10));
}

}  // namespace
}  // namespace uitest
