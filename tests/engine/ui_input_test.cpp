// The pointer: hit testing, clicks, handler identity, sliders, and the root's scaling.
#include <functional>
#include <string>

#include "ui_fixture.h"

namespace uitest {
namespace {

// "target" covers x 100..200, y 100..150 of the root. In "Over", both "panel" and "frame" cover
// 50..350 by 50..250, so each lies above the target; the tests hide or unlock the panel to let
// clicks through. "corner" and "middle" carry the anchors that the resizing test reads, and the
// slider's "bar" is inset by 50 so that track and slider edges differ. Moving a child here shifts
// the literal coordinates used below.
constexpr const char* kPackage = R"({
  "name": "P",
  "components": {
    "Btn": {"type": "button", "width": 100, "height": 50, "children": [
      {"type": "graph", "name": "bg", "width": 100, "height": 50},
      {"type": "text", "name": "title", "width": 100, "height": 50, "text": "OK"}]},
    "Under": {"fullScreen": true, "width": 1072, "height": 603, "children": [
      {"src": "Btn", "name": "target", "x": 100, "y": 100}]},
    "Over": {"fullScreen": true, "width": 1072, "height": 603, "children": [
      {"type": "component", "name": "panel", "x": 50, "y": 50, "width": 300, "height": 200, "opaque": true},
      {"type": "component", "name": "frame", "x": 50, "y": 50, "width": 300, "height": 200, "children": [
        {"type": "graph", "name": "deco", "x": 0, "y": 0, "width": 300, "height": 70}]},
      {"src": "Btn", "name": "corner", "x": 1000, "y": 540, "width": 64, "height": 56,
       "hAnchor": "right", "vAnchor": "bottom"},
      {"src": "Btn", "name": "middle", "x": 486, "y": 0, "hAnchor": "center"}]},
    "Menu": {"width": 400, "height": 100, "children": [
      {"type": "slider", "name": "music", "x": 0, "y": 0, "width": 300, "height": 30, "min": 0, "max": 1, "value": 0.5,
       "children": [
        {"type": "graph", "name": "bar", "x": 50, "y": 10, "width": 200, "height": 10},
        {"type": "button", "name": "grip", "x": 0, "y": 0, "width": 20, "height": 30}]}]}
  }
})";

class UiInput : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_NE(UIPackage::AddPackageFromText(kPackage, "input.json"), nullptr);
    // A package can be returned and still have logged errors about its fields, so a non-null
    // result alone would not prove that the JSON was read as written.
    ASSERT_TRUE(errors().empty()) << AllErrors();
    under = UIPackage::CreateObject("P", "Under")->asCom();
    over = UIPackage::CreateObject("P", "Over")->asCom();
    // The order matters: both screens go to the same layer, and the one added later lies on top.
    // Swapped, the panel would no longer shield the target.
    root().AddChild(under);
    root().AddChild(over);
    target = under->GetButton("target");
    target->onClick.Add([this] { ++targetClicks; });
  }
  std::shared_ptr<GComponent> under, over;
  std::shared_ptr<GButton> target;
  int targetClicks = 0;
};

TEST_F(UiInput, ClicksPassThroughWhatIsNotOpaqueHiddenOrUntouchable) {
  // "target" (100..200, 100..150) lies under the opaque "panel" and the see-through "frame".
  auto panel = over->GetComponent("panel");
  // This point is inside the target, the panel and the frame, but below the frame's "deco" strip,
  // which ends at y 120. The frame therefore has nothing of its own to hit here and only the panel
  // decides the outcome.
  Click(150, 125);
  EXPECT_EQ(targetClicks, 0) << "an opaque component takes the click itself";
  panel->SetVisible(false);
  Click(150, 125);
  EXPECT_EQ(targetClicks, 1) << "a hidden component is skipped; a non-opaque one lets clicks through";
  panel->SetVisible(true);
  panel->SetTouchable(false);
  Click(150, 125);
  EXPECT_EQ(targetClicks, 2);
  // The frame's decoration strip (y 50..120) is touchable: over it the click stops there.
  Click(150, 110);
  EXPECT_EQ(targetClicks, 2);
  target->SetVisible(false);
  Click(150, 125);
  EXPECT_EQ(targetClicks, 2) << "a hidden button is not clicked";
}

TEST_F(UiInput, PointerOverUiOnlyOverTouchableThings) {
  over->GetComponent("panel")->SetVisible(false);
  Hold(600, 300);
  EXPECT_FALSE(root().PointerOverUI()) << "the empty part of a full-screen screen is the game's";
  Hold(150, 125);
  EXPECT_TRUE(root().PointerOverUI());
  // The object found is a leaf inside the button, not the button itself, hence the comparison with
  // its parent.
  EXPECT_EQ(root().objectUnderPointer()->parent(), target.get());
  // Both screens were added without naming a layer and so sit in Normal; switching it off takes
  // them out of hit testing without touching their own visible flags.
  root().SetLayerEnabled(UILayer::Normal, false);
  Hold(150, 125);
  EXPECT_FALSE(root().PointerOverUI()) << "a switched-off layer takes no clicks";
  Click(150, 125);
  EXPECT_EQ(targetClicks, 0);
  root().SetLayerEnabled(UILayer::Normal, true);
  Click(150, 125);
  EXPECT_EQ(targetClicks, 1);
}

TEST_F(UiInput, AClickIsAPressAndAReleaseInsideTheButton) {
  over->GetComponent("panel")->SetVisible(false);
  Press(150, 125);
  EXPECT_TRUE(target->isDown());
  Release(500, 400);
  EXPECT_EQ(targetClicks, 0) << "released outside";
  EXPECT_FALSE(target->isDown());
  Press(500, 400);
  Release(150, 125);
  EXPECT_EQ(targetClicks, 0) << "pressed outside";
  // The three points stay within 100..200 by 100..150, so the pointer may travel during a click as
  // long as both ends are on the button.
  Press(110, 125);
  Hold(160, 140);
  Release(190, 145);
  EXPECT_EQ(targetClicks, 1) << "moved within the button";
  // Both flags arrive in a single Step, as when a quick tap begins and ends between two frames.
  // The press has to be handled before the release for this to count.
  PointerInput in = At(150, 125);
  in.pressed = in.released = true;
  root().Step(in, 0, 0);
  EXPECT_EQ(targetClicks, 2) << "press and release in one frame";
}

TEST_F(UiInput, ClicksBubbleToParentsUntilStopped) {
  over->GetComponent("panel")->SetVisible(false);
  int screenClicks = 0;
  under->onClick.Add([&] { ++screenClicks; });
  Click(150, 125);
  EXPECT_EQ(screenClicks, 1);
  // Stopping affects the parents, not the target's own handlers: the counter from SetUp still
  // runs, so targetClicks reaches 2 while screenClicks stays at 1.
  target->onClick.Add([](EventContext& e) { e.StopPropagation(); });
  Click(150, 125);
  EXPECT_EQ(screenClicks, 1);
  EXPECT_EQ(targetClicks, 2);
}

// One method takes the event and the other does not, so that both handler signatures are bound by
// the test.
struct Screen {
  int next = 0, back = 0;
  void OnNext() { ++next; }
  void OnBack(EventContext&) { ++back; }
};
int freeCalls = 0;
void OnFree() { ++freeCalls; }

TEST(UiHandlers, AddingAHandlerThatIsPresentAddsNoCopy) {
  EventListener l;
  Screen a, b;
  // The counter is a global because a plain function can capture nothing; resetting it keeps a
  // repeated run in the same process from starting above zero.
  freeCalls = 0;
  l.Add(&a, &Screen::OnNext);
  l.Add(&a, &Screen::OnNext);
  l.Add(&b, &Screen::OnNext);
  l.Add(&a, &Screen::OnBack);
  l.Add(&OnFree);
  l.Add(&OnFree);
  auto key = HandlerKey::Of(&a, 7);
  int keyed = 0;
  l.Add(key, [&] { ++keyed; });
  // Adding 100 tells the outcomes apart: 1 means the first handler stayed, 100 that it was
  // replaced, and 101 that both were kept.
  l.Add(key, [&] { keyed += 100; });
  int anon = 0;
  auto k1 = l.Add([&] { ++anon; });
  l.Add([&] { ++anon; });
  // Ten Add calls leave seven entries: OnNext for a and for b, OnBack for a, OnFree, the keyed one
  // and two anonymous ones. The repeats of a's OnNext, of OnFree and of the key are dropped.
  EXPECT_EQ(l.Count(), 7u);
  l.Call();
  EXPECT_EQ(a.next, 1);
  EXPECT_EQ(b.next, 1);
  EXPECT_EQ(a.back, 1);
  EXPECT_EQ(freeCalls, 1);
  EXPECT_EQ(keyed, 1) << "the first handler under a key stays";
  EXPECT_EQ(anon, 2) << "anonymous handlers are distinct";

  EXPECT_TRUE(l.Remove(&a, &Screen::OnNext));
  EXPECT_FALSE(l.Remove(&a, &Screen::OnNext));
  EXPECT_TRUE(l.Remove(&OnFree));
  // An anonymous handler can be removed only through the key that Add returned. One of the two
  // remains, so the next Call raises anon from 2 to 3.
  EXPECT_TRUE(l.Remove(k1));
  l.Call();
  EXPECT_EQ(a.next, 1);
  EXPECT_EQ(b.next, 2);
  EXPECT_EQ(freeCalls, 1);
  EXPECT_EQ(anon, 3);
  l.Clear();
  EXPECT_TRUE(l.empty());
}

TEST(UiHandlers, ChangesDuringADispatchTakeEffectNextTime) {
  EventListener l;
  int late = 0, victim = 0;
  HandlerKey victimKey = HandlerKey::Of(&victim);
  // The list is changed from inside its own Call, once by growing and once by removing an entry
  // not yet reached. Additions wait for the next Call, while a removal counts at once.
  l.Add([&] {
    l.Add([&] { ++late; });
    l.Remove(victimKey);
  });
  l.Add(victimKey, [&] { ++victim; });
  l.Call();
  EXPECT_EQ(late, 0) << "added during the dispatch";
  EXPECT_EQ(victim, 0) << "removed by an earlier handler";
  l.Call();
  // The first handler adds another counter on each Call, so two exist by now, but only the one
  // from the first Call has run.
  EXPECT_EQ(late, 1);
}

TEST_F(UiInput, SliderChangesOnlyWhenDragged) {
  auto menu = UIPackage::CreateObject("P", "Menu")->asCom();
  menu->SetPosition(600, 300);
  root().AddChild(menu, UILayer::Top);
  auto slider = menu->GetSlider("music");
  std::vector<float> seen;
  slider->onChanged.Add([&] { seen.push_back(slider->value()); });
  slider->SetValue(0.25f);
  slider->SetMin(0);
  slider->SetMax(1);
  EXPECT_TRUE(seen.empty()) << "code setting the value fires nothing";
  // The track is the bar: x 50..250 inside the slider, which sits at (600, 300).
  EXPECT_FLOAT_EQ(slider->GetChild("grip")->x(), 50 + 200 * 0.25f - 10);
  // Values follow the track, not the slider's edge: (150 - 50) / 200 = 0.5, then (200 - 50) / 200
  // = 0.75. At 400 the result would be 1.75 and is clamped to 1, although the pointer has left the
  // 300-wide slider: a drag goes on outside it. The release at the same place adds no fourth
  // event.
  Press(600 + 150, 310);
  Hold(600 + 200, 310);
  Hold(600 + 400, 310);
  Release(600 + 400, 310);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen[0], 0.5f);
  EXPECT_FLOAT_EQ(seen[1], 0.75f);
  EXPECT_FLOAT_EQ(seen[2], 1.0f) << "past the end it stays at the maximum";
  // The bar serves as the track, so it keeps its full width instead of being resized to show the
  // value.
  EXPECT_FLOAT_EQ(slider->GetChild("bar")->width(), 200);
}

TEST_F(UiInput, RootCoversANonWideWindowAndKeepsCornersInTheirCorners) {
  over->GetComponent("panel")->SetVisible(false);
  // A 4:3 window of 800 x 600: s = min(800/1072, 600/603) = 800/1072.
  root().SetScreenSize(800, 600);
  float s = 800.0f / 1072;
  EXPECT_FLOAT_EQ(root().contentScale(), s);
  EXPECT_FLOAT_EQ(root().width(), 1072);
  EXPECT_FLOAT_EQ(root().height(), 600 / s);
  EXPECT_FLOAT_EQ(over->height(), 600 / s) << "a full-screen screen covers the root";
  auto corner = over->GetChild("corner"), middle = over->GetChild("middle");
  // The root is 804 high here, 201 more than the design height, so the bottom anchor moves the
  // button from 540 to 741. The width is still 1072 and x does not change.
  EXPECT_FLOAT_EQ(corner->y(), 540 + (600 / s - 603));
  EXPECT_FLOAT_EQ(corner->x(), 1000);
  // Conversions: the pointer's origin is the lower-left corner, the root's the upper-left.
  Vector2 r = root().PointerToRoot({400, 0});
  EXPECT_FLOAT_EQ(r.x, 400 / s);
  EXPECT_FLOAT_EQ(r.y, 600 / s);
  Vector2 t = root().ScreenToRoot({400, 0});
  EXPECT_FLOAT_EQ(t.y, 0);
  // A click at the corner button's new place, given in window pixels.
  int cornerClicks = 0;
  corner->onClick.Add([&] { ++cornerClicks; });
  PointerInput in;
  in.valid = in.pressed = in.released = true;
  // Root x 1030 lies in the button's 1000..1064. The y of 20 pixels is about 27 root units above
  // the bottom, near 777, within 741..797.
  in.x = 1030 * s;
  in.y = 20;  // 20 pixels above the window's bottom edge
  in.screenW = 800;
  in.screenH = 600;
  root().Step(in, 0, 0);
  EXPECT_EQ(cornerClicks, 1);

  // A wide window: the root grows in width, centred things stay centred, then back again.
  root().SetScreenSize(2144, 603);
  EXPECT_FLOAT_EQ(root().contentScale(), 1);
  // The scale is limited by the height, min(2, 1) = 1, so the root becomes 2144 wide. A right
  // anchor takes the whole extra 1072, a centre anchor half of it, 536.
  EXPECT_FLOAT_EQ(corner->x(), 1000 + 1072);
  EXPECT_FLOAT_EQ(corner->y(), 540);
  EXPECT_FLOAT_EQ(middle->x(), 486 + 536);
  // Going back must give the exact design positions, which would fail if resizes piled up offsets.
  root().SetScreenSize(1072, 603);
  EXPECT_FLOAT_EQ(corner->x(), 1000);
  EXPECT_FLOAT_EQ(corner->y(), 540);
  EXPECT_FLOAT_EQ(middle->x(), 486);
}

// A touchable square that counts the hit tests that reach it.
class Probe final : public GObject {
 public:
  int tests = 0;
  GObjectPtr HitTest(Vector2 local) override {
    // Counting comes before the base call and leaves its result alone, so the probe is hit like a
    // plain object.
    ++tests;
    return GObject::HitTest(local);
  }
};

// The pointer at rest over (rx, ry): no button, no movement.
PointerInput Resting(const PointerInput& at) {
  PointerInput in = at;
  in.pressed = in.held = in.released = false;
  return in;
}

TEST_F(UiInput, AStillPointerOverAStillTreeIsNotTestedAgain) {
  auto probe = std::make_shared<Probe>();
  probe->SetPosition(600, 300);
  probe->SetSize(50, 50);
  root().AddChild(probe, UILayer::Top);
  const PointerInput over = Resting(At(625, 325));
  root().Step(over, 0.016, 0.016);
  ASSERT_EQ(root().objectUnderPointer(), probe);
  ASSERT_EQ(probe->tests, 1);
  // Time passes in these steps, but neither the pointer nor the tree changes, so the earlier
  // result has to be reused.
  for (int i = 0; i < 5; ++i) root().Step(over, 0.016, 0.016);
  EXPECT_EQ(probe->tests, 1) << "nothing moved";
  EXPECT_EQ(root().objectUnderPointer(), probe);
  EXPECT_TRUE(root().PointerOverUI());

  PointerInput moved = over;
  moved.x += 1;
  root().Step(moved, 0.016, 0.016);
  EXPECT_EQ(probe->tests, 2) << "the pointer moved";
  PointerInput held = moved;
  held.held = true;
  root().Step(held, 0.016, 0.016);
  EXPECT_EQ(probe->tests, 3) << "a button went down (its press was missed)";
  root().Step(held, 0.016, 0.016);
  EXPECT_EQ(probe->tests, 3) << "the button is still held";
  held.pressed = true;
  root().Step(held, 0.016, 0.016);
  // A lower bound, since a press may look more than once; the exact count is not part of the rule.
  EXPECT_GE(probe->tests, 4) << "a press always looks";
  EXPECT_TRUE(root().PressTakenThisFrame());
}

TEST_F(UiInput, AChangeUnderAStillPointerIsSeenAtTheNextStep) {
  struct Case {
    const char* what;
    std::function<void(Probe&)> change;
    bool stillOver;  // the probe is still what the pointer is over
  };
  const Case cases[] = {
      {"hidden", [](Probe& p) { p.SetVisible(false); }, false},
      {"made untouchable", [](Probe& p) { p.SetTouchable(false); }, false},
      {"moved away", [](Probe& p) { p.SetPosition(800, 300); }, false},
      {"shrunk", [](Probe& p) { p.SetSize(10, 10); }, false},
      {"scaled down", [](Probe& p) { p.SetScale(0.2f); }, false},
      {"shifted by a transition",
       [](Probe& p) {
         // The offset puts the probe at y 400..450 without SetPosition being called, so a check
         // that watched only positions would miss it.
         p.SetAnimOffset({0, 100});
       },
       false},
      {"taken out of the tree", [](Probe& p) { p.RemoveFromParent(); }, false},
      {"disposed", [](Probe& p) { p.Dispose(); }, false},
      {"covered by an opaque component",
       [](Probe&) {
         auto cover = std::make_shared<GComponent>();
         // Without this the childless cover would let the pointer through to the probe.
         cover->SetOpaque(true);
         cover->SetPosition(580, 280);
         cover->SetSize(100, 100);
         UIRoot::Instance().AddChild(cover, UILayer::Top);
       },
       false},
      {"its layer switched off", [](Probe&) { UIRoot::Instance().SetLayerEnabled(UILayer::Top, false); }, false},
      {"under a window twice as big (the same pixels are another root point)",
       [](Probe&) { UIRoot::Instance().SetScreenSize(2144, 1206); }, false},
      {"moved back under the pointer", [](Probe& p) { p.SetPosition(600, 300); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One case leaves the Top layer switched off, and the next needs its probe found there, so the
    // state is reset before each case.
    engine::RunState::ResetRun();
    auto probe = std::make_shared<Probe>();
    // The last case runs the other way round: the probe starts at x 0, away from the pointer, and
    // the change brings it underneath.
    probe->SetPosition(c.stillOver ? 0 : 600, 300);
    probe->SetSize(50, 50);
    root().AddChild(probe, UILayer::Top);
    const PointerInput over = Resting(At(625, 325));
    root().Step(over, 0.016, 0.016);
    // The second identical step makes sure a remembered result is in use before the change; the
    // step after it then shows that the change discards that result.
    root().Step(over, 0.016, 0.016);
    EXPECT_EQ(root().objectUnderPointer() == probe, !c.stillOver);
    c.change(*probe);
    root().Step(over, 0.016, 0.016);
    EXPECT_EQ(root().objectUnderPointer() == probe, c.stillOver);
    // The cover is itself UI, so in that case the pointer is still over the UI though no longer
    // over the probe.
    EXPECT_EQ(root().PointerOverUI(), c.stillOver || std::string(c.what).find("covered") == 0);
  }
}

TEST_F(UiInput, LocalAndRootCoordinatesRoundTrip) {
  auto menu = UIPackage::CreateObject("P", "Menu")->asCom();
  menu->SetPosition(100, 50);
  menu->SetPivot(0.5f, 0.5f);
  menu->SetScale(2);
  root().AddChild(menu);
  auto slider = menu->GetSlider("music");
  Vector2 p = slider->LocalToRoot({10, 10});
  // Scaled 2x about the menu's centre (200, 50) + (100, 50).
  EXPECT_FLOAT_EQ(p.x, 300 + (10 - 200) * 2.0f);
  // The slider sits at the menu's origin, so its (10, 10) is the menu's too. The point comes out
  // at (-80, 20), left of the root's edge, which the conversion must not clamp.
  EXPECT_FLOAT_EQ(p.y, 100 + (10 - 50) * 2.0f);
  Vector2 back = slider->RootToLocal(p);
  EXPECT_NEAR(back.x, 10, 1e-4);
  EXPECT_NEAR(back.y, 10, 1e-4);
}

}  // namespace
}  // namespace uitest
