// Tweens: end values, easing, completion and its order, kill, targets that die, time modes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "render_fixture.h"

using namespace engine;

namespace {

// Runs tweens on transforms, sprite renderers and plain variables, and checks the values they
// write and the callbacks they fire. Some tests run whole frames at 60 a second; others call
// Tweens::Update with exact amounts of time where a value midway is checked. Tweens on plain
// variables hold references to locals of the test, so those locals have to outlive the tween or
// its last update. The list of active tweens and the time scale are global, which is why
// ActiveCount can be checked without a handle.
class TweenTest : public rendertest::RenderTest {
 protected:
  Transform* Thing(Vector3 at = {}) {
    auto* go = GameObject::Create("Thing");
    go->transform()->setPosition(at);
    return go->transform();
  }
  static void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
  }
};

TEST_F(TweenTest, ShortcutsReachTheirEndValuesAndThenComplete) {
  Transform* mover = Thing({4, 2, 0});
  Transform* xOnly = Thing({1, 1, 0});
  Transform* scaler = Thing();
  auto* sr = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  float plain = 3;
  int completed = 0;
  // Each OnComplete gets this same callback, and all of them count into one variable through the
  // reference.
  auto done = [&] { ++completed; };
  DoMove(mover, {4, 2.5f, 0}, 2).OnComplete(done);
  DoMoveX(xOnly, 6, 0.5f).OnComplete(done);
  DoScale(scaler, 1.5f, 1).OnComplete(done);
  DoColor(sr, Color{1, 1, 1, 0}, 2).OnComplete(done);
  DoFloat(sr, "_DissolveValue", 1, 1).OnComplete(done);
  DoColor(sr, "_AddColor", Color{255, 0, 255, 1}, 0.5f).OnComplete(done);
  Tween::To([&] { return plain; }, [&](float v) { plain = v; }, -7, 1).OnComplete(done);

  Frames(60);  // 1 s
  // The five that last 1 s or less: xOnly, scaler, both material values and plain. The move and
  // the sprite colour take 2 s and are still on their way.
  EXPECT_EQ(completed, 5);
  EXPECT_FLOAT_EQ(xOnly->position().x, 6);
  EXPECT_FLOAT_EQ(xOnly->position().y, 1);  // only x moved
  ExpectNear(scaler->localScale(), {1.5f, 1.5f, 1.5f});
  EXPECT_FLOAT_EQ(sr->material.GetFloat("_DissolveValue"), 1);
  EXPECT_EQ(sr->material.GetColor("_AddColor"), (Color{255, 0, 255, 1}));  // kept unclamped
  EXPECT_FLOAT_EQ(plain, -7);
  // At half time OutQuad stands at 0.75, so y is 2 + 0.5 * 0.75 = 2.375. A linear move would be at
  // 2.25 and fail.
  EXPECT_GT(mover->position().y, 2.25f);  // OutQuad: past halfway at half time
  EXPECT_LT(mover->position().y, 2.5f);

  // One frame more than the second that is left, so that rounding in the summed frame times cannot
  // leave the 2 s tweens just short.
  Frames(61);
  EXPECT_EQ(completed, 7);
  ExpectNear(mover->position(), {4, 2.5f, 0});
  EXPECT_EQ(sr->color, (Color{1, 1, 1, 0}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, EasesShapeTheWayAndOutQuadIsTheDefault) {
  struct Case {
    const char* what;
    // When false, SetEase is not called and the ease given in the case is ignored; that is how the
    // default curve gets tested.
    bool setEase;
    Ease ease;
    float atHalf;
  };
  const Case cases[] = {
      {"default", false, Ease::Linear, 0.75f},
      {"linear", true, Ease::Linear, 0.5f},
      {"in quad", true, Ease::InQuad, 0.25f},
      {"in out sine", true, Ease::InOutSine, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    float v = 0;
    Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 1);
    if (c.setEase) t.SetEase(c.ease);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_NEAR(v, c.atHalf, 1e-5);
    // This brings the tween to its full 1 s. It has to finish inside the loop body, because its
    // getter and setter refer to v, which goes away with each pass.
    Tweens::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(v, 1);
  }
  // These curves overshoot, bounce or are built from powers, so their ends are where a formula
  // could miss 0 or 1. A miss at 1 would leave a tweened value off its target.
  for (Ease e : {Ease::OutBack, Ease::OutElastic, Ease::OutBounce, Ease::InOutExpo, Ease::InOutBack}) {
    EXPECT_FLOAT_EQ(EaseValue(e, 0), 0);
    EXPECT_FLOAT_EQ(EaseValue(e, 1), 1);
  }
}

// Templates write eases direction first ("OutQuad"), UI packages direction last ("quadOut"); both
// name the same curve.
TEST(EaseNames, BothWordOrdersAnyCaseAndUnknownNamesAreNothing) {
  struct Case {
    const char* name;
    std::optional<Ease> ease;
  };
  // The whole name has to match: "Quad" lacks a direction, "OutQuadx" has a letter too many and
  // "Out Quad" has a space, and none of them may fall back to a near match. Linear is the one
  // curve here named without a direction.
  const Case cases[] = {
      {"OutQuad", Ease::OutQuad},       {"quadOut", Ease::OutQuad},
      {"quadout", Ease::OutQuad},       {"OUTQUAD", Ease::OutQuad},
      {"quadIn", Ease::InQuad},         {"backOut", Ease::OutBack},
      {"InOutSine", Ease::InOutSine},   {"sineInOut", Ease::InOutSine},
      {"Linear", Ease::Linear},         {"linear", Ease::Linear},
      {"elasticOut", Ease::OutElastic}, {"OutBounce", Ease::OutBounce},
      {"wobbly", std::nullopt},         {"", std::nullopt},
      {"Quad", std::nullopt},           {"OutQuadx", std::nullopt},
      {"Out Quad", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseEase(c.name), c.ease) << '"' << c.name << '"';
}

TEST_F(TweenTest, CompletionsComeInTheOrderTheTweensEndAndMadeOrderBreaksTies) {
  std::vector<std::string> order;
  float a = 0, b = 0, c = 0, d = 0;
  auto tw = [&](float& v, float dur, std::string name) {
    // The callbacks run long after tw has returned, so name is captured by value. Capturing v by
    // reference is fine, as it refers to the caller's a, b, c or d and not to a local of the
    // lambda.
    Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1, dur).OnComplete([&order, &v, name] {
      // Records whether the end value was already written when the callback ran. "@short" would
      // mean that completion came before the last set.
      order.push_back(name + (v == 1 ? "@end" : "@short"));
    });
  };
  tw(a, 0.3f, "a");
  tw(b, 0.1f, "b");
  tw(c, 0.2f, "c");
  // Ends together with c, which was made first, so c must be reported first. Tween a is made
  // before all the others but ends last, so the order made cannot explain the whole result.
  tw(d, 0.2f, "d");
  Frames(30);
  EXPECT_EQ(order, (std::vector<std::string>{"b@end", "c@end", "d@end", "a@end"}));
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  Transform* stopped = Thing();
  Transform* finished = Thing();
  int stoppedCalls = 0, finishedCalls = 0;
  Tween t1 = DoMove(stopped, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++stoppedCalls; });
  Tween t2 = DoMove(finished, {10, 0, 0}, 1).OnComplete([&] { ++finishedCalls; });
  Frames(30);
  // Taken before the kill and compared again 60 frames later, to show that the object stays where
  // the kill left it.
  float x = stopped->position().x;
  EXPECT_NEAR(x, 5, 0.01);
  t1.Kill();
  // With OutQuad this one stands near 7.5 at half time, so reaching 10 is the work of the kill.
  // The position and the callback are checked with no frame in between.
  t2.Kill(true);
  EXPECT_FALSE(t1.IsActive());
  EXPECT_FALSE(t1.IsComplete());
  EXPECT_TRUE(t2.IsComplete());
  EXPECT_FLOAT_EQ(finished->position().x, 10);
  EXPECT_EQ(finishedCalls, 1);
  Frames(60);
  EXPECT_FLOAT_EQ(stopped->position().x, x);
  EXPECT_EQ(stoppedCalls, 0);
  EXPECT_EQ(finishedCalls, 1);
  t2.Kill(true);  // a finished tween ignores it
  EXPECT_EQ(finishedCalls, 1);

  // Kill(true) before the first step still takes the start value, and lands on the end.
  Transform* fresh = Thing({1, 1, 0});
  DoMoveY(fresh, 9, 5).Kill(true);
  ExpectNear(fresh->position(), {1, 9, 0});
}

TEST_F(TweenTest, KillByTargetStopsEveryTweenOfThatObjectOnly) {
  Transform* a = Thing();
  Transform* b = Thing();
  int aDone = 0;
  DoMove(a, {5, 0, 0}, 1).OnComplete([&] { ++aDone; });
  DoScale(a, 2.0f, 1).OnComplete([&] { ++aDone; });
  DoMove(b, {5, 0, 0}, 1);
  EXPECT_TRUE(Tweens::IsTweening(a));
  Frames(10);
  // Returns how many tweens it stopped: the move and the scale of a, though they change different
  // properties. The move of b is not counted and runs on to its end.
  EXPECT_EQ(Tweens::Kill(a), 2);
  EXPECT_FALSE(Tweens::IsTweening(a));
  Frames(60);
  EXPECT_EQ(aDone, 0);
  EXPECT_LT(a->position().x, 5);
  EXPECT_FLOAT_EQ(b->position().x, 5);
  DoMove(a, {1, 0, 0}, 1).OnComplete([&] { ++aDone; });
  // With true, the tween is finished before the call returns. The count of 1 in aDone comes from
  // this move alone, since the two stopped earlier never reported.
  EXPECT_EQ(Tweens::Kill(a, true), 1);
  EXPECT_EQ(aDone, 1);
  EXPECT_FLOAT_EQ(a->position().x, 1);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsSilently) {
  auto* go = GameObject::Create("Pig");
  auto* sr = go->AddComponent<SpriteRenderer>();
  int calls = 0, setterCalls = 0;
  Tween move = DoMove(go->transform(), {3, 0, 0}, 1).OnComplete([&] { ++calls; });
  Tween dissolve = DoFloat(sr, "_DissolveValue", 1, 1).OnComplete([&] { ++calls; });
  // A value reached through a raw pointer: the target keeps the setter from running on a dead object.
  SpriteRenderer* raw = sr;
  // The getter and setter hide the renderer from the tween, so SetTarget is what ties the tween to
  // the object's life. The other two tweens were given their object directly.
  Tween custom = Tween::To([raw] { return raw->color.a; },
                           [raw, &setterCalls](float a) {
                             ++setterCalls;
                             raw->color.a = a;
                           },
                           0, 1)
                     .SetTarget(sr)
                     .OnComplete([&] { ++calls; });
  Frames(20);
  int before = setterCalls;
  EXPECT_GT(before, 0);
  Destroy(go);
  Frames(1);  // the object goes at the end of this frame
  // Read after the frame of the destroy, because the object lives until the end of that frame and
  // the setter may still run in it.
  int atDestroy = setterCalls;
  Frames(60);
  EXPECT_EQ(setterCalls, atDestroy);
  EXPECT_EQ(calls, 0);
  // The handles outlast their tweens and must still answer. Asking them to complete must neither
  // write to the dead object nor fire a callback.
  for (Tween* t : {&move, &dissolve, &custom}) {
    EXPECT_FALSE(t->IsActive());
    t->Kill(true);  // nothing to complete on a dead object
  }
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZeroWhileGameTimeOnesStand) {
  Transform* game = Thing();
  Transform* real = Thing();
  bool realDone = false;
  DoMove(game, {1, 0, 0}, 0.5f);
  // SetUpdate(true) puts this tween on real time, the only difference from the one above.
  DoMove(real, {1, 0, 0}, 0.5f).SetUpdate(true).OnComplete([&] { realDone = true; });
  // Set before any frame has run, so the game-time tween has made no progress and x can be
  // expected to be exactly 0.
  Time::setTimeScale(0);
  Frames(40);
  EXPECT_TRUE(realDone);
  EXPECT_FLOAT_EQ(real->position().x, 1);
  EXPECT_FLOAT_EQ(game->position().x, 0);
  Time::setTimeScale(1);
  // 30 frames make up the full 0.5 s and one is spare. Had the 40 frames at scale zero counted,
  // the check for x = 0 above would have failed.
  Frames(31);
  EXPECT_FLOAT_EQ(game->position().x, 1);
}

TEST_F(TweenTest, PunchSwingsAndEndsExactlyWhereItBegan) {
  // 2.5 and -1.25 have exact binary forms, so the final comparison can use == and would catch any
  // leftover from the swing.
  Transform* bird = Thing({2.5f, -1.25f, 0});
  bool done = false;
  DoPunchPosition(bird, {1, 1, 0}, 1, 10, 1).OnComplete([&] { done = true; });
  float maxOff = 0, minOff = 0;
  // 59 frames stop just short of the 1 s punch, so done must still be false after the loop. The
  // two frames after it carry the tween past its end.
  for (int i = 0; i < 59; ++i) {
    Frames(1);
    float off = bird->position().x - 2.5f;
    maxOff = std::max(maxOff, off);
    minOff = std::min(minOff, off);
  }
  EXPECT_GT(maxOff, 0.5f);   // it swings towards the punch ...
  EXPECT_LT(minOff, -0.3f);  // ... and, with elasticity 1, past the start the other way
  EXPECT_FALSE(done);
  Frames(2);
  EXPECT_TRUE(done);
  EXPECT_EQ(bird->position(), (Vector3{2.5f, -1.25f, 0}));

  // Elasticity 0 never swings past the start.
  Transform* stiff = Thing();
  DoPunchPosition(stiff, {0, 2, 0}, 0.5f, 6, 0);
  // 35 frames cover the 0.5 s punch and a little more. The position is checked after every frame,
  // as a dip below the start could last for just one.
  for (int i = 0; i < 35; ++i) {
    Frames(1);
    EXPECT_GE(stiff->position().y, 0);
  }
  EXPECT_EQ(stiff->position(), (Vector3{0, 0, 0}));
}

TEST_F(TweenTest, RotateModes) {
  struct Case {
    const char* what;
    float from, to;
    RotateMode mode;
    float midway, end;  // world angles (0..360) at half time with a linear ease, and at the end
  };
  // Fast takes the target modulo a turn and goes the shorter way. From 350 to 370 is +20, passing
  // 360, read as 0. From 30 to 300 is -90 and not +270, passing -15, read as 345. FastBeyond360
  // keeps the full amount, and Add counts from the start: 90 + 45 = 135, with 112.5 midway.
  const Case cases[] = {
      {"fast: 360 is 0, an upright object stays", 0, 360, RotateMode::Fast, 0, 0},
      {"fast: the short way back through 0", 350, 370, RotateMode::Fast, 0, 10},
      {"fast: never more than half a turn", 30, 300, RotateMode::Fast, 345, 300},
      {"beyond 360: two whole turns", 0, 720, RotateMode::FastBeyond360, 0, 0},
      {"beyond 360: three quarters", 0, 270, RotateMode::FastBeyond360, 135, 270},
      {"add", 90, 45, RotateMode::Add, 112.5f, 135},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Transform* t = Thing();
    t->setRotation(c.from);
    DoRotate(t, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_NEAR(t->rotation(), c.midway, 1e-3);
    Tweens::Update(0.5f, 0.5f);
    // The remainder makes an end reading of a full turn count as 0, which is how the table gives
    // its end angles.
    EXPECT_NEAR(std::fmod(t->rotation(), 360.0f), c.end, 1e-3);
  }
  // Two whole turns really turn: the quarter points pass through every side.
  Transform* spinner = Thing();
  DoRotate(spinner, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  // An eighth of 720 is 90. The two-turn case in the table reads 0 both midway and at the end,
  // just like an object that never turned, so this point is what tells them apart.
  Tweens::Update(0.125f, 0.125f);
  EXPECT_NEAR(spinner->rotation(), 90, 1e-3);
}

TEST_F(TweenTest, DelaysLoopsAndTweensMadeInsideACompletion) {
  float v = 0;
  Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  Tweens::Update(0.4f, 0.4f);
  EXPECT_FLOAT_EQ(v, 0);
  EXPECT_FALSE(t.IsPlaying());
  // 0.75 s in all: 0.5 go to the delay and the other 0.25 are half the duration. The update that
  // crosses the end of the delay must pass on its remainder, or v would still be 0.
  Tweens::Update(0.35f, 0.35f);
  EXPECT_NEAR(v, 0.5f, 1e-5);

  float y = 0;
  Tween::To([&] { return y; }, [&](float x) { y = x; }, 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // One update runs through the whole first pass and half of the way back, so y is 0.5 while
  // falling. At 2 s the yoyo ends on the start value, not on 1.
  Tweens::Update(1.5f, 1.5f);
  EXPECT_NEAR(y, 0.5f, 1e-5);
  Tweens::Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(y, 0);

  // A chain: the second move starts from where the first ended, on the next step.
  Transform* bullet = Thing({0, 0, 0});
  bool second = false;
  DoMove(bullet, {1, 0.5f, 0}, 0.5f).OnComplete([&] {
    // Made while the first tween is completing, so adding to the list of tweens has to work during
    // an update. Both callbacks refer to locals of the test, which live until it ends.
    DoMove(bullet, {1, -4.5f, 0}, 4).OnComplete([&] { second = true; });
  });
  Frames(30);
  ExpectNear(bullet->position(), {1, 0.5f, 0});
  // 4 s are 240 frames. The extra one is slack for the second move, which does not begin until the
  // step after it was made.
  Frames(241);
  EXPECT_TRUE(second);
  ExpectNear(bullet->position(), {1, -4.5f, 0});
}

TEST_F(TweenTest, AValueReachedThroughASetterCanSnapToWholeUnits) {
  Vector2 body{0, 0};  // stands for a rigid body's position, moved through its setter
  Tween t = Tween::To([&] { return body; }, [&](Vector2 p) { body = p; }, Vector2{3, 1.2f}, 1)
                .SetEase(Ease::Linear)
                .SetSnapping();
  Tweens::Update(0.5f, 0.5f);
  EXPECT_EQ(body, (Vector2{2, 1}));  // (1.5, 0.6) rounded
  // Snapping can be switched while the tween runs. At 0.75 the value is (2.25, 0.9), the exact
  // point on the line from the start, so the earlier rounding to (2, 1) is not carried on.
  t.SetSnapping(false);
  Tweens::Update(0.25f, 0.25f);
  EXPECT_NEAR(body.x, 2.25f, 1e-5);
  EXPECT_NEAR(body.y, 0.9f, 1e-5);
}

TEST_F(TweenTest, TheStartValueIsTakenWhenTheTweenFirstRuns) {
  Transform* t = Thing();
  DoMove(t, {10, 0, 0}, 1).SetEase(Ease::Linear);
  // Half way from 6 to 10 is 8. A start value taken when the tween was made would be 0 and give 5
  // instead.
  t->setPosition({6, 0, 0});  // moved in the same frame, before the tween phase
  Frames(30);
  EXPECT_NEAR(t->position().x, 8, 0.01);
}

}  // namespace
