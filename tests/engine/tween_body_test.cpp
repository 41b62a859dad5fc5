// Body moves on real Box2D worlds: they follow their path through the simulation, are stopped by
// what is in the way, end at rest, and die with their body.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenBody.h"
#include "support/physics_fixture.h"

using namespace engine;
using testsupport::ContactRecorder;

namespace {

// Moves real bodies through a stepped physics world and compares position, velocity and contacts
// with values worked out by hand. A test puts a box in the air, starts a tween on its Rigidbody2D,
// then advances time with Steps (50 to a second) or Frames (60 to a second). State at the end of a
// move is captured inside OnComplete, because gravity may change it again before the test reads
// the body. Tests that loop over cases destroy their bodies and run one frame, so that the next
// case starts clear of them.
class TweenBody : public testsupport::PhysicsTest {
 protected:
  // A dynamic 1 x 1 box in the air, under gravity, at p.
  Rigidbody2D* Body(Vector2 p) { return Box(p)->GetComponent<Rigidbody2D>(); }
  static void ExpectNear(Vector2 a, Vector2 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
  }
};

struct EaseCase {
  const char* name;
  Ease ease;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// EaseCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

// TEST_P needs both a test fixture and a parameter source. The fixture takes no parameter itself,
// so WithParamInterface is mixed in here and the TEST_F tests keep using the plain base.
class TweenBodyEases : public TweenBody, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(TweenBodyEases, FollowsTheEasedLineAndEndsAtTheTargetAtRest) {
  Rigidbody2D* rb = Body({0, 5});
  int completed = 0;
  // Starts at a value that is not zero, so the check for rest passes only if the callback really
  // wrote a velocity.
  Vector2 atComplete, velocityAtComplete{9, 9};
  DoMove(rb, {4, 6}, 1).SetEase(GetParam().ease).OnComplete([&] {
    ++completed;
    atComplete = rb->position();
    velocityAtComplete = rb->velocity();
  });
  Steps(25);  // half the duration
  // The way from (0, 5) to (4, 6) is (4, 1), so the expected point is (4e, 5 + e). Linear gives e
  // = 0.5 and (2, 5.5); OutQuad gives e = 0.75 and (3, 5.75).
  float e = EaseValue(GetParam().ease, 0.5f);
  ExpectNear(rb->position(), {4 * e, 5 + e}, 2e-3f);
  EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Dynamic);

  Frames(40);  // 60 frames a second: some frames take no step, some take two
  ASSERT_EQ(completed, 1);
  ExpectNear(atComplete, {4, 6}, 2e-3f);
  ExpectNear(velocityAtComplete, {0, 0}, 1e-6f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);

  Steps(20);  // a dynamic body again: gravity has it once the move is over
  EXPECT_LT(rb->position().y, 5.5f);
}

// The last argument names each instance after its ease instead of its index. GoogleTest needs
// these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Tween, TweenBodyEases,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear}, EaseCase{"OutQuad", Ease::OutQuad},
                                           EaseCase{"InOutSine", Ease::InOutSine}),
                         [](const ::testing::TestParamInfo<EaseCase>& i) { return std::string(i.param.name); });

TEST_F(TweenBody, APathIsTravelledAtAnEvenPaceThroughEveryPoint) {
  Rigidbody2D* rb = Body({0, 0});
  bool done = false;
  // 3 up, then 4 across: 7 units in 1.4 s.
  DoPath(rb, {{0, 3}, {4, 3}}, 1.4f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Steps(35);  // half way: 3.5 along, so 0.5 into the second leg
  ExpectNear(rb->position(), {0.5f, 3}, 2e-3f);
  Steps(35);
  // One frame beyond the 70 steps that make up 1.4 s, so the check on done does not depend on the
  // summed steps landing exactly on the end.
  Frames(1);
  EXPECT_TRUE(done);
  ExpectNear(rb->position(), {4, 3}, 2e-3f);
}

TEST_F(TweenBody, SnappingAimsTheBodyOnlyAtWholeUnits) {
  struct Case {
    const char* what;
    bool snapping;
    Vector2 end;
    bool everyStepWhole;
  } cases[] = {
      {"off (the default): a smooth line to the exact end", false, {3.6f, 5.2f}, false},
      {"on: whole-unit jumps, the end rounded too", true, {4, 5}, true},
  };
  auto whole = [](float v) { return std::fabs(v - std::round(v)) < 2e-3f; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rigidbody2D* rb = Body({0.4f, 5});
    // With gravity on, the body would start to fall once the move ends and could miss the end
    // position checked below.
    rb->setGravityScale(0);
    bool done = false;
    DoMove(rb, {3.6f, 5.2f}, 1, c.snapping).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    bool allWhole = true;
    std::vector<float> xs;  // the whole x values passed, in order
    for (int i = 0; i < 50; ++i) {
      Steps(1);
      Vector2 p = rb->position();
      // One step off the grid on either axis clears this for good. Unsnapped, the first linear
      // step already does so: x goes from 0.4 to 0.464.
      allWhole = allWhole && whole(p.x) && whole(p.y);
      if (whole(p.x) && (xs.empty() || std::round(p.x) != xs.back())) xs.push_back(std::round(p.x));
    }
    Frames(1);
    EXPECT_TRUE(done);
    ExpectNear(rb->position(), c.end, 2e-3f);
    EXPECT_EQ(allWhole, c.everyStepWhole);
    // The start 0.4 rounds to 0 and the end 3.6 to 4. A step covers only 0.064 units, so no whole
    // value between them may be skipped.
    if (c.snapping) EXPECT_EQ(xs, (std::vector<float>{0, 1, 2, 3, 4}));
    // Both cases start at the same point, so the old body has to be gone before the next one is
    // made.
    Destroy(rb->gameObject());
    Frames(1);
  }
}

TEST_F(TweenBody, AOneAxisMoveLeavesTheOtherAxisToTheSimulation) {
  struct Case {
    const char* what;
    bool alongY;
    float to;
    Vector2 startVelocity;
  };
  const Case cases[] = {{"up, drifting sideways", true, 8, {2, 0}}, {"across, falling", false, 4, {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rigidbody2D* rb = Body({0, 5});
    // Ten units to the left keeps the two boxes from touching, and is the offset added back when
    // their x values are compared.
    Rigidbody2D* free = Body({-10, 5});  // the same start with no move: what the simulation does
    rb->setVelocity(c.startVelocity);
    free->setVelocity(c.startVelocity);
    Vector2 atComplete, velocityAtComplete;
    (c.alongY ? DoMoveY(rb, c.to, 1) : DoMoveX(rb, c.to, 1)).SetEase(Ease::Linear).OnComplete([&] {
      atComplete = rb->position();
      velocityAtComplete = rb->velocity();
    });
    Steps(25);
    if (c.alongY) {
      EXPECT_NEAR(rb->position().y, 6.5f, 2e-3f);
      EXPECT_NEAR(rb->position().x, free->position().x + 10, 1e-4f) << "x runs on as if unmoved";
    } else {
      EXPECT_NEAR(rb->position().x, 2, 2e-3f);
      EXPECT_NEAR(rb->position().y, free->position().y, 1e-4f) << "y falls as if unmoved";
    }
    // 55 steps in all, five past the end of the move. The checks below therefore read the values
    // captured at completion, not the body as it is now.
    Steps(30);
    if (c.alongY) {
      EXPECT_NEAR(atComplete.y, c.to, 2e-3f);
      EXPECT_NEAR(velocityAtComplete.y, 0, 1e-6f) << "the moved axis ends at rest";
      EXPECT_NEAR(velocityAtComplete.x, c.startVelocity.x, 1e-4f) << "the other keeps its speed";
    } else {
      EXPECT_NEAR(atComplete.x, c.to, 2e-3f);
      EXPECT_NEAR(velocityAtComplete.x, 0, 1e-6f);
      // A move that zeroed the whole velocity at its end, and not just x, would fail here.
      EXPECT_LT(velocityAtComplete.y, -5.0f) << "still falling";
    }
    Destroy(rb->gameObject());
    Destroy(free->gameObject());
    Frames(1);
  }
}

TEST_F(TweenBody, AWallInTheWayStopsItAndBothSidesGetTheContact) {
  // A thin wall between the body and its target, and a fast move: no tunnelling through it.
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->setPosition({3, 5, 0});
  // The wall spans x from 2.9 to 3.1 and y from 2 to 8, so a box travelling at y = 5 cannot slip
  // over or under it.
  wall->AddComponent<BoxCollider2D>()->setSize({0.2f, 6});
  auto* wallRec = wall->AddComponent<ContactRecorder>();
  Rigidbody2D* rb = Body({0, 5});
  auto* rec = rb->gameObject()->AddComponent<ContactRecorder>();
  bool done = false;
  // 8 units in 0.3 s is about 27 units a second, or 0.53 a step. That is more than the wall's
  // thickness of 0.2, so a step could carry the body's centre right across it.
  DoMove(rb, {8, 5}, 0.3f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Steps(30);

  EXPECT_TRUE(done) << "it completes even though the body never got there";
  ASSERT_EQ(rec->Count("enter"), 1);
  ASSERT_EQ(wallRec->Count("enter"), 1);
  EXPECT_EQ(rec->First("enter")->collision.gameObject, wall);
  EXPECT_GT(rec->First("enter")->collision.relativeVelocity.Magnitude(), 10.0f);  // it was driven into it
  // The wall's centre less half its thickness and half the box gives 2.4; the last 0.05 is slack
  // for the solver.
  EXPECT_LT(rb->position().x, 3 - 0.1f - 0.5f + 0.05f) << "it stays on its own side";
}

TEST_F(TweenBody, KillStopsItWhereItIsAtRestAndKillCompletingJumpsToTheEnd) {
  Rigidbody2D* rb = Body({0, 5});
  rb->setGravityScale(0);
  int completed = 0;
  Tween t = DoMove(rb, {4, 5}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Steps(25);
  Vector2 there = rb->position();
  EXPECT_NEAR(there.x, 2, 2e-3f);
  t.Kill();
  // Read with no step in between, so Kill itself has to bring the body to rest.
  EXPECT_EQ(rb->velocity(), Vector2{});
  Steps(30);
  ExpectNear(rb->position(), there, 1e-5f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(t.IsComplete());

  // The same body starts again from about (2, 5). The counter is shared too: it reads 1 after the
  // next kill only because the first kill added nothing.
  Tween u = DoMove(rb, {-3, 1}, 1).OnComplete([&] { ++completed; });
  Steps(10);
  u.Kill(true);
  EXPECT_EQ(completed, 1);
  ExpectNear(rb->position(), {-3, 1}, 1e-5f);
  EXPECT_EQ(rb->velocity(), Vector2{});
  // Checks that nothing goes on driving the body once it has been put at the end.
  Steps(5);
  ExpectNear(rb->position(), {-3, 1}, 1e-5f);
}

TEST_F(TweenBody, ADestroyedBodyStopsItSilently) {
  Rigidbody2D* rb = Body({0, 5});
  int completed = 0, updates = 0;
  Tween t = DoMove(rb, {4, 5}, 1).OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
  Steps(10);
  int before = updates;
  Destroy(rb->gameObject());
  // 1.2 s is longer than the whole move, so a tween that had survived its body would have
  // completed by now.
  Steps(60);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completed, 0);
  // The one extra update allows for the frame in which the object is still being removed.
  EXPECT_LE(updates, before + 1) << "no step after the frame it went";
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_FALSE(Logged(LogLevel::Error, ""));
}

TEST_F(TweenBody, AtTimeScaleZeroItStandsStill) {
  Rigidbody2D* rb = Body({0, 5});
  rb->setGravityScale(0);
  DoMove(rb, {4, 5}, 1).SetEase(Ease::Linear);
  Steps(10);
  Vector2 p = rb->position();
  Time::setTimeScale(0);
  Frames(30);
  ExpectNear(rb->position(), p, 1e-6f);
  Time::setTimeScale(1);
  // 10 steps ran before the pause and 45 run after it, 55 against the 50 the move needs. The scale
  // has to be back at 1 first, or these would not advance it.
  Steps(45);
  ExpectNear(rb->position(), {4, 5}, 2e-3f);
}

}  // namespace
