// Transitions (real time) and fades (game time).
#include "ui_fixture.h"

namespace uitest {
namespace {

// Plays one transition and several tweens on a small component by moving two clocks by hand:
// Advance takes the real seconds first and the game seconds second. SetUp loads this package and
// makes the box, then each test starts an animation, advances, and compares values with what the
// keys give at that time. The alpha and y tracks last 0.4 s and the scale track 0.2 s, so the
// whole transition ends at 0.4 s. The scale track has no target and so acts on the box itself.
constexpr const char* kPackage = R"({
  "name": "A",
  "components": {
    "Box": {"width": 400, "height": 300,
      "children": [{"type": "graph", "name": "panel", "x": 100, "y": 50, "width": 200, "height": 200}],
      "transitions": [{"name": "t0", "tracks": [
        {"target": "panel", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": 1}]},
        {"target": "panel", "property": "y", "keys": [{"time": 0, "value": -100, "ease": "quadOut"},
                                                      {"time": 0.4, "value": 0}]},
        {"property": "scale", "keys": [{"time": 0, "value": 0.5}, {"time": 0.2, "value": 1}]}]}]}
  }
})";

// The box is not on the root after SetUp; a test that needs it there adds it itself.
class UiAnim : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A package with a bad part can still load and return non-null, so the error log is checked as
    // well.
    ASSERT_NE(UIPackage::AddPackageFromText(kPackage, "anim.json"), nullptr);
    ASSERT_TRUE(errors().empty()) << AllErrors();
    box = UIPackage::CreateObject("A", "Box")->asCom();
    panel = box->GetChild("panel");
    t0 = box->GetTransition("t0");
    ASSERT_TRUE(t0);
  }
  std::shared_ptr<GComponent> box;
  GObjectPtr panel;
  std::shared_ptr<Transition> t0;
};

TEST_F(UiAnim, PlayRunsToItsEndThenItsCompletionStepOnce) {
  root().AddChild(box);
  int done = 0;
  t0->Play([&] { ++done; });
  EXPECT_FLOAT_EQ(panel->alpha(), 0) << "the first keys apply at once";
  EXPECT_FLOAT_EQ(panel->animOffset().y, -100);
  EXPECT_FLOAT_EQ(box->scaleX(), 0.5f);
  // Half of 0.4 s gives alpha 0.5, and quadOut gives 1 - 0.5 * 0.5 = 0.75, an offset of -25. The
  // scale track is already over, yet the transition plays on until its longest track ends.
  Advance(0.2, 0.2);
  EXPECT_NEAR(panel->alpha(), 0.5f, 1e-5);
  EXPECT_NEAR(panel->animOffset().y, -100 + 100 * 0.75f, 1e-4) << "quadOut at half time is 3/4 of the way";
  EXPECT_FLOAT_EQ(box->scaleX(), 1);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(t0->playing());
  // The clock jumps from 0.2 to 0.5, past the end at 0.4; the values must stop at the last keys
  // and not run beyond them.
  Advance(0.3, 0.3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(t0->playing());
  EXPECT_FLOAT_EQ(panel->alpha(), 1);
  EXPECT_FLOAT_EQ(panel->y(), 50) << "y tracks move by an offset, not the position itself";
  Advance(1, 1);
  EXPECT_EQ(done, 1);
}

TEST_F(UiAnim, ReverseStartsAtTheEndAndFinishesAtTheStart) {
  int done = 0;
  t0->PlayReverse([&] { ++done; });
  EXPECT_FLOAT_EQ(panel->alpha(), 1);
  // Running backwards from 0.4, the transition now stands at 0.3, where alpha is 0.3 / 0.4 = 0.75.
  Advance(0.1, 0.1);
  EXPECT_NEAR(panel->alpha(), 0.75f, 1e-5);
  Advance(0.5, 0.5);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(panel->alpha(), 0);
  EXPECT_FLOAT_EQ(box->scaleX(), 0.5f);
}

TEST_F(UiAnim, StartingAgainWhileRunningDropsTheOldCompletionStep) {
  int first = 0, second = 0, third = 0;
  t0->Play([&] { ++first; });
  Advance(0.3, 0.3);
  t0->Play([&] { ++second; });
  EXPECT_FLOAT_EQ(panel->alpha(), 0) << "restarted from the beginning";
  // 0.6 s have passed since the first Play but only 0.3 since the second, so neither may have
  // ended.
  Advance(0.3, 0.3);
  EXPECT_EQ(second, 0);
  t0->PlayReverse([&] { ++third; });
  Advance(0.5, 0.5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(third, 1);
}

TEST_F(UiAnim, ACompletionStepMayStartTheTransitionAgain) {
  int ends = 0;
  // The lambda refers to itself by name, so it needs a named std::function that outlives every
  // Advance below.
  std::function<void()> again = [&] {
    if (++ends < 3) t0->Play(again);
  };
  t0->Play(again);
  // Ten steps make 2.5 s, more than the 1.2 s that three plays need, so a fourth play would show
  // up in the count.
  for (int i = 0; i < 10; ++i) Advance(0.25, 0.25);
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(t0->playing());
}

TEST_F(UiAnim, TransitionsRunOnRealTimeAndOnHiddenComponents) {
  // Not on the root and hidden: a closing transition must still end and run its step.
  box->SetVisible(false);
  int done = 0;
  t0->PlayReverse([&] { ++done; });
  Advance(0.5, 0);  // time scale 0: the game's clock stands still
  EXPECT_EQ(done, 1);
}

TEST_F(UiAnim, FadesRunOnGameTimeAndStandStillAtTimeScaleZero) {
  int faded = 0;
  panel->SetAlpha(0);
  panel->TweenFade(1, 0.5f)->OnComplete([&] { ++faded; });
  Advance(0.3, 0);
  EXPECT_FLOAT_EQ(panel->alpha(), 0);
  // Half the fade's game time has passed. Only bounds are checked because the default ease is
  // ahead of a straight line here.
  Advance(0.3, 0.25);
  EXPECT_GT(panel->alpha(), 0.5f);
  EXPECT_LT(panel->alpha(), 1);
  EXPECT_EQ(faded, 0);
  Advance(0, 0);
  EXPECT_EQ(faded, 0);
  // 0.25 + 0.25 is exactly 0.5 in binary floating point, so the fade ends on this step without a
  // rounding gap.
  Advance(0.3, 0.25);
  EXPECT_EQ(faded, 1);
  EXPECT_FLOAT_EQ(panel->alpha(), 1);
}

TEST_F(UiAnim, ALaterFadeEndsLastAndAnEarlierOneStillCompletes) {
  // The bubble: a fade-out is running when a new line fades in.
  std::vector<std::string> steps;
  panel->TweenFade(0, 0.5f)->OnComplete([&] { steps.push_back("out"); });
  Advance(0, 0.3);
  panel->SetAlpha(0);
  panel->TweenFade(1, 0.5f)->OnComplete([&] { steps.push_back("in"); });
  // The fade-out is now at 0.6 of its 0.5 s and ends; the fade-in is at 0.3 and goes on.
  Advance(0, 0.3);
  EXPECT_EQ(steps, std::vector<std::string>{"out"});
  Advance(0, 0.3);
  EXPECT_EQ(steps, (std::vector<std::string>{"out", "in"}));
  EXPECT_FLOAT_EQ(panel->alpha(), 1);
}

TEST_F(UiAnim, DisposeStopsTweensAndTransitionsSilently) {
  int steps = 0;
  t0->Play([&] { ++steps; });
  panel->TweenFade(0, 0.2f)->OnComplete([&] { ++steps; });
  auto realTime = box->TweenMove({10, 10}, 0.2f);
  realTime->SetIgnoreTimeScale(true).OnComplete([&] { ++steps; });
  EXPECT_EQ(root().playingTransitionCount(), 1);
  // The fade runs on game time and the move on real time; both kinds are in this count.
  EXPECT_EQ(root().runningTweenCount(), 2);
  box->Dispose();
  // One second on both clocks is longer than any of these animations, so a step that was still
  // pending would run here.
  Advance(1, 1);
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(t0->playing());
  EXPECT_EQ(root().playingTransitionCount(), 0);
  EXPECT_EQ(root().runningTweenCount(), 0);
  EXPECT_TRUE(panel->isDisposed());
}

TEST_F(UiAnim, RealTimeTweensIgnoreTheTimeScale) {
  int done = 0;
  box->TweenMove({50, 60}, 0.2f)->SetIgnoreTimeScale(true).OnComplete([&] { ++done; });
  Advance(0.25, 0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(box->position(), Vector2(50, 60));
}

// Packages write eases direction last ("quadOut"); the direction-first names of templates work too.
TEST_F(UiTest, TransitionKeysTakeEitherSpellingOfAnEase) {
  for (const char* ease : {"quadOut", "OutQuad", "QUADOUT"}) {
    SCOPED_TRACE(ease);
    log_.Clear();
    // Every round loads a package named "E", so the one from the round before has to go first.
    UIPackage::RemoveAllPackages();
    ASSERT_NE(UIPackage::AddPackageFromText(std::string(R"({"name": "E", "components": {"S": {"transitions": [
                  {"name": "t0", "tracks": [{"property": "x", "keys": [{"time": 0, "value": 0, "ease": ")") +
                                                ease + R"("}, {"time": 1, "value": 100}]}]}]}}})",
                                            "ease.json"),
              nullptr);
    EXPECT_TRUE(errors().empty()) << AllErrors();
    auto s = UIPackage::CreateObject("E", "S")->asCom();
    s->GetTransition("t0")->Play();
    Advance(0.5, 0.5);
    // quadOut at half time is 0.75 of 100. An ignored ease would give 50 and the opposite
    // direction 25, so 75 proves that both the curve and its direction were understood.
    EXPECT_NEAR(s->animOffset().x, 75, 1e-3);
  }
}

}  // namespace
}  // namespace uitest
