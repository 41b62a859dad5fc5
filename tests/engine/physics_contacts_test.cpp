// Contacts and triggers on small real worlds: what the callbacks receive, when, and what
// handlers may do in them.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/app/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/physics_fixture.h"

using namespace engine;
using testsupport::ContactRecorder;

namespace {

// Again only a suite name; the scene helpers and the stepping come from PhysicsTest. The
// ContactRecorder components used below count the callbacks they get by kind and keep what each
// one received.
class PhysicsContacts : public testsupport::PhysicsTest {};

// One physics step per frame, for checks that run outside the fixture.
void RunSteps(int n) {
  // The frame time equals the fixed step, so n frames give n steps. The case tables need this as a
  // free function because their lambdas have no fixture object to call Steps on.
  for (int i = 0; i < n; ++i) Engine::Frame(0.02);
}

// One landing seen from both ends. The two objects get the same contact with the roles swapped, so
// velocity and normal change sign and each names the other object.
TEST_F(PhysicsContacts, DropFromKnownHeightArrivesAtKnownSpeedOnBothSides) {
  GameObject* floor = Floor(0);
  auto* floorRec = floor->AddComponent<ContactRecorder>();
  const float height = 5.0f;  // from the box's bottom to the floor's top
  GameObject* box = Box({0, height + 0.5f});
  auto* boxRec = box->AddComponent<ContactRecorder>();

  ASSERT_GT(StepUntil([&] { return boxRec->Count("enter") > 0; }), 0);
  // Free fall over 5 units gives sqrt(2 * 9.81 * 5) = 9.9. One step alone changes the speed by
  // 0.196, so the checks allow 0.3 for landing between two steps.
  const float expected = std::sqrt(2 * 9.81f * height);

  const auto* mine = boxRec->First("enter");
  // Other (the static floor, 0) minus this: the floor comes up at the falling box.
  EXPECT_NEAR(mine->collision.relativeVelocity.y, expected, 0.3f);
  EXPECT_NEAR(mine->collision.relativeVelocity.x, 0, 1e-4f);
  EXPECT_EQ(mine->collision.gameObject, floor);
  EXPECT_EQ(mine->collision.collider, floor->GetComponent<BoxCollider2D>());
  // Floor is a collider without a Rigidbody2D, so there is none to report. Handlers must expect
  // null here whenever they touch plain scenery.
  EXPECT_EQ(mine->collision.rigidbody, nullptr);
  EXPECT_EQ(mine->collision.otherCollider, box->GetComponent<BoxCollider2D>());
  EXPECT_NEAR(mine->collision.normal.y, -1, 1e-3f);  // from the box towards the floor
  EXPECT_NEAR(mine->collision.point.y, 0, 0.15f);

  // Exactly one enter for the floor as well, even though a box landing flat touches it at more
  // than one point.
  ASSERT_EQ(floorRec->Count("enter"), 1);
  const auto* theirs = floorRec->First("enter");
  EXPECT_NEAR(theirs->collision.relativeVelocity.y, -expected, 0.3f);
  EXPECT_EQ(theirs->collision.gameObject, box);
  EXPECT_EQ(theirs->collision.rigidbody, box->GetComponent<Rigidbody2D>());
  EXPECT_NEAR(theirs->collision.normal.y, 1, 1e-3f);

  // Delivered after the step: the transform already holds the solved pose, which has stopped
  // the box (not the pre-step pose from which it was still falling).
  EXPECT_NEAR(mine->ownPosition.y, box->GetComponent<Rigidbody2D>()->position().y, 1e-6f);
  EXPECT_LT(mine->ownPosition.y, 0.5f + 0.1f);

  Steps(50);  // resting: no second enter
  EXPECT_EQ(boxRec->Count("enter"), 1);
  EXPECT_EQ(floorRec->Count("enter"), 1);
  EXPECT_EQ(boxRec->Count("exit"), 0);
}

// Parts a resting pair by moving one side away through its transform. Both sides must hear of it
// in the very next step, once each.
TEST_F(PhysicsContacts, SeparationSendsOneExitToEachSide) {
  GameObject* floor = Floor(0);
  auto* floorRec = floor->AddComponent<ContactRecorder>();
  GameObject* box = Box({0, 0.6f});
  auto* boxRec = box->AddComponent<ContactRecorder>();
  ASSERT_GT(StepUntil([&] { return boxRec->Count("enter") > 0; }), 0);
  // Lets the contact settle first, so the exit comes from the move and not from a bounce after
  // landing.
  Steps(5);

  box->transform()->setPosition({0, 8, 0});
  Steps(1);
  ASSERT_EQ(boxRec->Count("exit"), 1);
  ASSERT_EQ(floorRec->Count("exit"), 1);
  EXPECT_EQ(boxRec->First("exit")->collision.gameObject, floor);
  EXPECT_EQ(floorRec->First("exit")->collision.gameObject, box);
  // In five steps the box falls only about 0.15 from y = 8, so it can't land again and confuse the
  // count.
  Steps(5);
  EXPECT_EQ(boxRec->Count("exit"), 1);
}

// With no component interested in contacts the engine may skip the callbacks, but it must still
// track which pairs touch. Otherwise a later listener would hear a false enter or miss the exit.
TEST_F(PhysicsContacts, ContactsMadeWhileNobodyListensReachAListenerThatComesLater) {
  GameObject* floor = Floor(0);
  GameObject* box = Box({0, 0.6f});
  Steps(10);  // landed, with no contact callback anywhere
  // Checks the premise: the recorders are what makes a listener, and none has been added yet.
  ASSERT_FALSE(World::AnyContactListener());
  EXPECT_TRUE(box->GetComponent<BoxCollider2D>()->IsTouching(floor->GetComponent<BoxCollider2D>()));

  // The pair was kept: a listener that comes while touching hears the parting, and the next
  // touch, but not the landing it missed.
  auto* rec = box->AddComponent<ContactRecorder>();
  EXPECT_TRUE(World::AnyContactListener());
  box->transform()->setPosition({0, 3, 0});
  Steps(1);
  EXPECT_EQ(rec->Count("exit"), 1);
  EXPECT_EQ(rec->Count("enter"), 0);
  ASSERT_GT(StepUntil([&] { return rec->Count("enter") > 0; }), 0);

  // Parting by game code while nobody listens, then a listener before the next step: it hears it,
  // as events queued outside a step wait for the delivery.
  Destroy(rec);
  // The step's frame frees the destroyed recorder. Until then it could still count as a listener,
  // which the next line rules out.
  Steps(1);
  EXPECT_FALSE(World::AnyContactListener()) << "a freed listener no longer counts";
  // Ends the contact from game code, outside any step. The event waits in the queue, so the
  // listener added on the next line is in time to hear it.
  floor->GetComponent<BoxCollider2D>()->setEnabled(false);
  auto* late = box->AddComponent<ContactRecorder>();
  Steps(1);
  EXPECT_EQ(late->Count("exit"), 1);
}

// Handlers run when Box2D is unlocked: they may destroy, retype, create and move bodies.
struct HandlerCase {
  const char* name;
  // `act` runs inside the enter callback and makes the change. `check` runs a frame later, outside
  // any callback, and looks at what the change did to the world.
  std::function<void(ContactRecorder&, const Collision2D&)> act;
  std::function<void(GameObject* floor, GameObject* ball, testsupport::PhysicsTest&)> check;
};
// Lets googletest print the case by name. It has to be in the same namespace as HandlerCase to be
// found.
void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.name; }

class PhysicsContactHandlers : public testsupport::PhysicsTest, public ::testing::WithParamInterface<HandlerCase> {};

// The ball falls onto the floor and its first enter runs the case's action. StepUntil returns once
// the callback has been seen, so by then the action has already run.
TEST_P(PhysicsContactHandlers, MayChangeTheWorld) {
  GameObject* floor = Floor(0);
  GameObject* ball = Ball({0, 3});
  auto* rec = ball->AddComponent<ContactRecorder>();
  rec->onEnter = GetParam().act;
  ASSERT_GT(StepUntil([&] { return rec->Count("enter") > 0; }), 0);
  // One more frame gives deferred work, such as a Destroy called in the handler, the time to
  // finish and lets new bodies be simulated.
  Frames(1, 0.02);
  GetParam().check(floor, ball, *this);
  EXPECT_FALSE(Logged(LogLevel::Error, ""));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsContactHandlers,
    ::testing::Values(HandlerCase{"DestroysTheOther",
                                  [](ContactRecorder&, const Collision2D& c) { Destroy(c.gameObject); },
                                  [](GameObject*, GameObject* ball, testsupport::PhysicsTest&) {
                                    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 1);  // the floor's body went with it
                                    float y = ball->transform()->position().y;
                                    // Thirty steps are 0.6 seconds, enough for a free fall of
                                    // about 1.8 units. The check asks for 0.5, so a ball still
                                    // held by a leftover contact would fail.
                                    RunSteps(30);
                                    EXPECT_LT(ball->transform()->position().y, y - 0.5f);  // nothing holds it now
                                  }},
                      HandlerCase{"RetypesItselfStatic",
                                  [](ContactRecorder& r, const Collision2D&) {
                                    // Changes the body whose contact is being delivered, which is
                                    // the case most likely to upset the rest of that delivery.
                                    r.GetComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
                                  },
                                  [](GameObject*, GameObject* ball, testsupport::PhysicsTest&) {
                                    auto* rb = ball->GetComponent<Rigidbody2D>();
                                    EXPECT_EQ(rb->velocity(), Vector2{});
                                    Vector2 p = rb->position();
                                    RunSteps(20);
                                    EXPECT_EQ(rb->position(), p);
                                    // Turning static may rebuild the contact, but the pair has
                                    // been touching all along, so it must not count as a new
                                    // enter.
                                    EXPECT_EQ(ball->GetComponent<ContactRecorder>()->Count("enter"), 1);
                                  }},
                      HandlerCase{"CreatesABody",
                                  [](ContactRecorder&, const Collision2D&) {
                                    // The new body is made in the middle of the delivery and, by
                                    // the time of the check, has to have taken part in a step: it
                                    // must be lower than the 5 it was placed at.
                                    GameObject* go = GameObject::Create("Spawned");
                                    go->transform()->setPosition({5, 5, 0});
                                    go->AddComponent<Rigidbody2D>();
                                    go->AddComponent<CircleCollider2D>();
                                  },
                                  [](GameObject*, GameObject*, testsupport::PhysicsTest&) {
                                    GameObject* go = GameObject::Find("Spawned");
                                    // ASSERT macros return from the function they stand in, here
                                    // the lambda, which is why it must return void. The test goes
                                    // on after it.
                                    ASSERT_NE(go, nullptr);
                                    EXPECT_LT(go->transform()->position().y, 5.0f);
                                  }},
                      HandlerCase{"MovesItself",
                                  [](ContactRecorder& r, const Collision2D&) {
                                    // A transform write made in a handler must win over the pose
                                    // that the solver has just given the body, or the ball would
                                    // be put back on the floor.
                                    r.transform()->setPosition({10, 10, 0});
                                  },
                                  [](GameObject*, GameObject* ball, testsupport::PhysicsTest&) {
                                    EXPECT_NEAR(ball->transform()->position().x, 10, 1e-4f);
                                    // Gravity may pull it down a little after the move, so y is
                                    // only given a lower bound while x is checked closely.
                                    EXPECT_GT(ball->transform()->position().y, 9.5f);
                                  }}),
    [](const ::testing::TestParamInfo<HandlerCase>& i) { return std::string(i.param.name); });

TEST_F(PhysicsContacts, MatrixBlocksAPairAndALayerChangeRefiltersAtOnce) {
  // Has to come before the first step, so that the blocked pair is filtered from the start.
  Layers::SetIgnore(8, 9, true);
  // Floor's arguments are the height of its top, its width and its layer. Layer 9 is ignored by
  // layer 8 but still holds up layer 0, so both kinds of box can be tested in one world.
  Floor(0, 40, 9);
  GameObject* resting = Box({-5, 0.5f}, {1, 1}, RigidbodyType2D::Dynamic, 0);
  GameObject* blocked = Box({5, 2}, {1, 1}, RigidbodyType2D::Dynamic, 8);
  auto* restingRec = resting->AddComponent<ContactRecorder>();
  auto* blockedRec = blocked->AddComponent<ContactRecorder>();
  // In 1.6 seconds the blocked box falls over 12 units from y = 2, far below the -5 checked, while
  // the other has had time to settle and be still.
  Steps(80);
  EXPECT_LT(blocked->transform()->position().y, -5.0f);  // passed through the floor
  EXPECT_EQ(blockedRec->Count("enter"), 0);
  ASSERT_EQ(restingRec->Count("enter"), 1);
  float y = resting->transform()->position().y;
  EXPECT_NEAR(y, 0.5f, 0.05f);

  // Resting (even asleep) on the floor: moving it to layer 8 drops it at the next step.
  resting->setLayer(8);
  // A change of layer has to drop contacts that already exist and wake the body. Filtering only
  // new pairs would leave the box resting on a floor it should ignore.
  Steps(1);
  EXPECT_EQ(restingRec->Count("exit"), 1);
  Steps(10);
  EXPECT_LT(resting->transform()->position().y, y - 0.1f);
}

// Which side is the trigger, what type the box has, and whether events are expected. Two static
// sides give no events, even when they overlap.
struct TriggerCase {
  const char* name;
  bool floorIsTrigger;
  bool boxIsTrigger;
  RigidbodyType2D boxType;
  bool expectTrigger;
};
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class PhysicsTriggers : public testsupport::PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(PhysicsTriggers, ReportEnterAndExitWhenOneSideIsDynamic) {
  const TriggerCase& c = GetParam();
  GameObject* floor = Floor(0);
  floor->GetComponent<BoxCollider2D>()->setIsTrigger(c.floorIsTrigger);
  auto* floorRec = floor->AddComponent<ContactRecorder>();
  // A dynamic box starts above the floor and falls through it. A static one can't move, so it is
  // placed at y = 0, where its lower half is already inside the floor; the lack of events then
  // comes from the body types and not from distance.
  GameObject* box = Box({0, c.boxType == RigidbodyType2D::Dynamic ? 1.0f : 0.0f}, {1, 1}, c.boxType);
  box->GetComponent<BoxCollider2D>()->setIsTrigger(c.boxIsTrigger);
  auto* boxRec = box->AddComponent<ContactRecorder>();
  Steps(80);
  EXPECT_EQ(boxRec->Count("enter") + floorRec->Count("enter"), 0) << "a trigger never gives contacts";
  // The static case ends here, since the checks below expect a box that fell through.
  if (!c.expectTrigger) {
    EXPECT_EQ(boxRec->Count("trigger enter") + floorRec->Count("trigger enter"), 0);
    return;
  }
  // Both sides hear of the trigger, no matter which of them carries the flag, and once only even
  // when both do.
  ASSERT_EQ(boxRec->Count("trigger enter"), 1);
  ASSERT_EQ(floorRec->Count("trigger enter"), 1);
  EXPECT_EQ(boxRec->First("trigger enter")->other, floor->GetComponent<BoxCollider2D>());
  EXPECT_EQ(floorRec->First("trigger enter")->other, box->GetComponent<BoxCollider2D>());
  // It fell through and out of the trigger.
  EXPECT_LT(box->transform()->position().y, -2.0f);
  EXPECT_EQ(boxRec->Count("trigger exit"), 1);
  EXPECT_EQ(floorRec->Count("trigger exit"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsTriggers,
    ::testing::Values(TriggerCase{"SensorOnStaticSide", true, false, RigidbodyType2D::Dynamic, true},
                      TriggerCase{"SensorOnDynamicSide", false, true, RigidbodyType2D::Dynamic, true},
                      TriggerCase{"BothSensors", true, true, RigidbodyType2D::Dynamic, true},
                      TriggerCase{"SensorAgainstStaticBody", true, false, RigidbodyType2D::Static, false}),
    [](const ::testing::TestParamInfo<TriggerCase>& i) { return std::string(i.param.name); });

// A static trigger that appears over a body asleep on the floor: Box2D only updates contacts
// with an awake side, so the body must be woken for the trigger to notice it.
struct SleeperCase {
  // The cases come in two groups. With `arrive` empty the trigger is made only after the box has
  // fallen asleep; otherwise it exists from the start, elsewhere or switched off, and `arrive`
  // brings it over the box.
  const char* name;
  bool withStaticBody;  // the trigger's object has a static Rigidbody2D (else the collider alone)
  // How the trigger comes to overlap the sleeping box at (0, 0.5): it is made at `start`
  // with `prepare` applied, then `arrive` runs once the box sleeps (may be empty).
  Vector2 start;
  std::function<void(GameObject* trigger)> prepare;
  std::function<void(GameObject* trigger)> arrive;
};
void PrintTo(const SleeperCase& c, std::ostream* os) { *os << c.name; }

class PhysicsTriggerOverSleeper : public testsupport::PhysicsTest, public ::testing::WithParamInterface<SleeperCase> {};

// Whatever way the trigger comes, both sides must get one enter, and the box must stay where it is
// although it was woken.
TEST_P(PhysicsTriggerOverSleeper, ReportsEnterToBothSides) {
  const SleeperCase& c = GetParam();
  Floor(0);
  GameObject* box = Box({0, 0.5f});
  auto* rb = box->GetComponent<Rigidbody2D>();
  auto* boxRec = box->AddComponent<ContactRecorder>();
  // Builds the trigger completely, static type and trigger flag included, before any step can run.
  // At no time can the solver see it as a solid or a dynamic body on top of the box.
  auto make = [&] {
    GameObject* t = GameObject::Create("Area");
    t->transform()->setPosition(c.start);
    if (c.withStaticBody) t->AddComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
    auto* col = t->AddComponent<BoxCollider2D>();
    col->setSize({2, 2});
    col->setIsTrigger(true);
    if (c.prepare) c.prepare(t);
    return t;
  };
  GameObject* trigger = c.arrive ? make() : nullptr;  // waiting elsewhere, or disabled
  // The box must be asleep before the trigger arrives; an awake box would have its contacts
  // updated anyway and the test would prove nothing.
  ASSERT_GT(StepUntil([&] { return rb->IsSleeping(); }), 0);
  if (c.arrive) c.arrive(trigger);
  else trigger = make();
  // Added after the arrival but before the next step. Events are delivered with the step, so this
  // recorder is still in time for the enter.
  auto* areaRec = trigger->AddComponent<ContactRecorder>();
  Steps(3);

  ASSERT_EQ(boxRec->Count("trigger enter"), 1);
  ASSERT_EQ(areaRec->Count("trigger enter"), 1);
  EXPECT_EQ(boxRec->First("trigger enter")->other, trigger->GetComponent<BoxCollider2D>());
  EXPECT_EQ(areaRec->First("trigger enter")->other, box->GetComponent<BoxCollider2D>());
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f) << "the trigger does not push it";
}

// Shared by the collider on its own and the one with a static body. The trigger is 2 by 2, so
// centred on the unit box it covers it completely.
const auto kMoveOnto = [](GameObject* t) { t->transform()->setPosition({0, 0.5f, 0}); };
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsTriggerOverSleeper,
    ::testing::Values(SleeperCase{"ColliderMadeOverIt", false, {0, 0.5f}, nullptr, nullptr},
                      SleeperCase{"StaticBodyMadeOverIt", true, {0, 0.5f}, nullptr, nullptr},
                      SleeperCase{"ColliderMovedOntoIt", false, {10, 5}, nullptr, kMoveOnto},
                      SleeperCase{"StaticBodyMovedOntoIt", true, {10, 5}, nullptr, kMoveOnto},
                      SleeperCase{"ColliderEnabledOverIt",
                                  false,
                                  {0, 0.5f},
                                  [](GameObject* t) { t->GetComponent<BoxCollider2D>()->setEnabled(false); },
                                  [](GameObject* t) { t->GetComponent<BoxCollider2D>()->setEnabled(true); }},
                      SleeperCase{"ObjectActivatedOverIt",
                                  true,
                                  {0, 0.5f},
                                  [](GameObject* t) { t->SetActive(false); },
                                  [](GameObject* t) { t->SetActive(true); }},
                      SleeperCase{"StaticBodySimulatedAgainOverIt",
                                  true,
                                  {0, 0.5f},
                                  [](GameObject* t) { t->GetComponent<Rigidbody2D>()->setSimulated(false); },
                                  [](GameObject* t) { t->GetComponent<Rigidbody2D>()->setSimulated(true); }},
                      SleeperCase{"StaticBodyPlacedOntoIt",
                                  true,
                                  {10, 5},
                                  nullptr,
                                  [](GameObject* t) {
                                    // Moves the trigger through its body and not through its
                                    // transform, which is a separate path that has to wake the
                                    // sleeper as well.
                                    t->GetComponent<Rigidbody2D>()->setPosition({0, 0.5f});
                                  }}),
    [](const ::testing::TestParamInfo<SleeperCase>& i) { return std::string(i.param.name); });

// The flag changes on a floor that is already holding a sleeping box. The solid contact must end
// and the box must wake, or it would go on resting on something it can now pass through.
TEST_F(PhysicsContacts, AFloorTurnedTriggerUnderASleepingBodyLetsItFall) {
  GameObject* floor = Floor(0);
  GameObject* box = Box({0, 0.5f});
  auto* rb = box->GetComponent<Rigidbody2D>();
  ASSERT_GT(StepUntil([&] { return rb->IsSleeping(); }), 0);
  floor->GetComponent<BoxCollider2D>()->setIsTrigger(true);
  Steps(30);
  EXPECT_LT(box->transform()->position().y, -0.5f);
}

// Three ways to be left out: the whole object, only its body, or only its collider. The first two
// stay where they are; the third keeps a moving body but has nothing to touch the floor with.
TEST_F(PhysicsContacts, InactiveObjectOrDisabledPartsAreOutOfTheSimulation) {
  Floor(0);
  GameObject* inactive = Box({-4, 3});
  inactive->SetActive(false);
  GameObject* noBody = Box({0, 3});
  noBody->GetComponent<Rigidbody2D>()->setEnabled(false);
  GameObject* noCollider = Box({4, 0.6f});
  noCollider->GetComponent<BoxCollider2D>()->setEnabled(false);
  auto* rec = noCollider->AddComponent<ContactRecorder>();
  Steps(40);

  // Exact equality, since an object that isn't simulated must not have its transform written at
  // all.
  EXPECT_EQ(inactive->transform()->position().y, 3.0f);
  EXPECT_EQ(noBody->transform()->position().y, 3.0f);
  EXPECT_LT(noCollider->transform()->position().y, -1.0f);  // fell through the floor
  EXPECT_EQ(rec->Count("enter"), 0);
  // The ray is long enough to reach the floor, so it may well hit something. What matters is that
  // the switched-off collider isn't what it reports.
  EXPECT_NE(Physics2D::Raycast({-4, 10}, {0, -1}, 20, Physics2D::kAllLayers).collider,
            inactive->GetComponent<BoxCollider2D>());
  EXPECT_NE(Physics2D::Raycast({0, 10}, {0, -1}, 20, Physics2D::kAllLayers).collider,
            noBody->GetComponent<BoxCollider2D>());

  inactive->SetActive(true);
  noBody->GetComponent<Rigidbody2D>()->setEnabled(true);
  // Falling from y = 3 to rest at 0.5 takes about 36 steps, so 80 leave plenty of time to settle.
  // Being switched back on must return both to full simulation.
  Steps(80);
  EXPECT_NEAR(inactive->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(noBody->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsContacts, TimeScaleZeroFreezesTheWorld) {
  Floor(0);
  GameObject* box = Box({0, 5});
  auto* rb = box->GetComponent<Rigidbody2D>();
  rb->setVelocity({1, 0});
  Steps(5);
  // Taken while the box is moving and falling, so any step run during the pause would change at
  // least one of the two values.
  Vector2 p = rb->position(), v = rb->velocity();
  Time::setTimeScale(0);
  Frames(30);
  EXPECT_EQ(rb->position(), p);
  EXPECT_EQ(rb->velocity(), v);
  // The scale is global and not part of the body, so it has to be put back before the fall can go
  // on.
  Time::setTimeScale(1);
  Frames(3);
  EXPECT_LT(rb->position().y, p.y);
}

// Stands for game code that fails in a callback. The exception must stop at the delivery and not
// unwind through the physics step.
class Thrower : public Component {
  ENGINE_CLASS(Thrower, "Tests.Thrower")
 public:
  void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("handler failed"); }
};

TEST_F(PhysicsContacts, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  Floor(0);
  GameObject* box = Box({0, 1});
  // The failing handler sits on the same object as the recorder and hears the same contact, so the
  // recorder's enter shows that one failure doesn't cut the others off.
  box->AddComponent<Thrower>();
  auto* rec = box->AddComponent<ContactRecorder>();
  auto* off = box->AddComponent<ContactRecorder>();
  off->setEnabled(false);
  ASSERT_GT(StepUntil([&] { return rec->Count("enter") > 0; }), 0);
  // The log entry joins the callback's name and the exception's text, so both can be found from
  // it.
  EXPECT_TRUE(Logged(LogLevel::Error, "OnCollisionEnter2D: handler failed"));
  EXPECT_EQ(off->Count("enter"), 0) << "disabled components get no callbacks";
}

// The Rigidbody2D is on the parent and the only collider on its child. Both objects must get the
// callback, and `otherCollider` tells the parent which of its parts was hit.
TEST_F(PhysicsContacts, CompoundBodyReportsToTheColliderAndTheBodyObjects) {
  Floor(0);
  GameObject* parent = GameObject::Create("Body");
  parent->transform()->setPosition({0, 3, 0});
  parent->AddComponent<Rigidbody2D>();
  auto* parentRec = parent->AddComponent<ContactRecorder>();
  GameObject* child = GameObject::Create("Foot");
  child->transform()->SetParent(parent->transform());
  // Puts the foot one unit below the body's origin. With the circle's radius of 0.5 the origin
  // comes to rest at 1 + 0.5 = 1.5.
  child->transform()->setLocalPosition({0, -1, 0});
  auto* foot = child->AddComponent<CircleCollider2D>();
  auto* childRec = child->AddComponent<ContactRecorder>();
  ASSERT_GT(StepUntil([&] { return parentRec->Count("enter") > 0; }), 0);
  EXPECT_EQ(childRec->Count("enter"), 1);
  EXPECT_EQ(parentRec->First("enter")->collision.otherCollider, foot);
  EXPECT_EQ(foot->attachedRigidbody(), parent->GetComponent<Rigidbody2D>());
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 2);  // the floor's and the compound body
  // The foot holds the body up: its centre rests 1.5 above the floor.
  Steps(60);
  EXPECT_NEAR(parent->transform()->position().y, 1.5f, 0.05f);
}

// Counts its contacts, and apart from them those that came before Start had run. A component made
// by a handler must never see the second count rise.
class StartsFirst : public Component {
  ENGINE_CLASS(StartsFirst, "Tests.StartsFirst")
 public:
  void Start() override { started = true; }
  void OnCollisionEnter2D(const Collision2D&) override {
    ++contacts;
    if (!started) ++beforeStart;
  }
  bool started = false;
  int contacts = 0, beforeStart = 0;
};

TEST_F(PhysicsContacts, ABodyMadeByAHandlerStartsBeforeItMeetsPhysics) {
  Floor(0);
  // The ball's lowest point is 0.015 above the floor. Free fall covers about 0.004, 0.012 and
  // 0.024 by the end of steps one, two and three, so it lands by the third of the frame's five
  // steps and leaves some for the spawned box.
  GameObject* ball = Ball({0, 0.515f});
  auto* rec = ball->AddComponent<ContactRecorder>();
  StartsFirst* spawned = nullptr;
  rec->onEnter = [&spawned](ContactRecorder&, const Collision2D&) {
    GameObject* go = GameObject::Create("Spawned");
    go->transform()->setPosition({3, 0.45f, 0});  // already on the floor
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>();
    spawned = go->AddComponent<StartsFirst>();
  };
  Frames(1, 0.1);  // a hitch: the frame catches up with five steps
  ASSERT_EQ(rec->Count("enter"), 1);
  ASSERT_NE(spawned, nullptr);
  // The spawned box sits 0.05 inside the floor, so the next step of the same frame gives it a
  // contact. Without a start phase before that step, the contact would come first and Start later.
  EXPECT_EQ(spawned->contacts, 1) << "it met the floor within the same frame";
  EXPECT_EQ(spawned->beforeStart, 0);
}

class CountsStarts : public Component {
  ENGINE_CLASS(CountsStarts, "Tests.CountsStarts")
 public:
  // Static because the component is gone before the count is read. It outlives the test as well,
  // so the test sets it to zero first.
  static inline int starts = 0;
  void Start() override { ++starts; }
};

TEST_F(PhysicsContacts, ABodyMadeAndDestroyedByAHandlerNeverStarts) {
  Floor(0);
  GameObject* ball = Ball({0, 0.515f});
  auto* rec = ball->AddComponent<ContactRecorder>();
  CountsStarts::starts = 0;
  // A Ref turns false once its object has been freed, where a raw pointer would dangle, so it can
  // be tested safely after the frame.
  Ref<GameObject> spawned;
  rec->onEnter = [&spawned](ContactRecorder&, const Collision2D&) {
    GameObject* go = GameObject::Create("Spawned");
    go->transform()->setPosition({3, 0.45f, 0});
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>();
    go->AddComponent<CountsStarts>();
    spawned = go;
    // The object is only marked here and still exists for the remaining steps of the frame. Their
    // start phases must pass over it because it is already on its way out.
    Destroy(go);
  };
  Frames(1, 0.1);  // five steps, each with its start phase, then the frame's own
  ASSERT_EQ(rec->Count("enter"), 1);
  EXPECT_EQ(CountsStarts::starts, 0);
  EXPECT_FALSE(spawned) << "gone at the end of the frame";
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 2);
}

// Changing a size or scale replaces the shape in Box2D, and with it the contact. The engine has to
// see the old and the new contact as one lasting touch, or each change would send an exit and an
// enter.
TEST_F(PhysicsContacts, ARebuildWhileTouchingSendsNoExitAndNoSecondEnter) {
  GameObject* floor = Floor(0);
  auto* floorRec = floor->AddComponent<ContactRecorder>();
  GameObject* box = Box({0, 0.6f});
  auto* rec = box->AddComponent<ContactRecorder>();
  ASSERT_GT(StepUntil([&] { return rec->Count("enter") > 0; }), 0);
  for (int i = 0; i < 20; ++i) {
    // The scale runs from 1.0 to 1.38 and the floor's width from 40 to 59, so both sides of the
    // pair are rebuilt again and again. Each change is small enough to keep them touching.
    box->transform()->setLocalScale({1.0f + 0.02f * i, 1.0f + 0.02f * i, 1});  // a growing bird
    floor->GetComponent<BoxCollider2D>()->setSize({40.0f + i, 1});
    Steps(1);
  }
  Steps(10);
  EXPECT_EQ(rec->Count("enter"), 1);
  EXPECT_EQ(rec->Count("exit"), 0);
  EXPECT_EQ(floorRec->Count("enter"), 1);
  EXPECT_TRUE(box->GetComponent<BoxCollider2D>()->IsTouching(floor->GetComponent<BoxCollider2D>()));
}

TEST_F(PhysicsContacts, DestroyedObjectsLeaveTheWorldAtTheEndOfTheFrame) {
  Floor(0);
  GameObject* box = Box({0, 0.5f});
  // Starts 0.1 above the top of the lower box and lands on it, which gives the first of the two
  // enters counted at the end.
  GameObject* other = Box({0, 1.6f});
  auto* rec = other->AddComponent<ContactRecorder>();
  Steps(30);
  ASSERT_EQ(PhysicsWorld::Get().bodyCount(), 3);
  Destroy(box);
  // Destroy takes effect at the end of a frame, and this one step runs that frame, so the count
  // drops from three bodies to two.
  Steps(1);
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 2);
  Steps(30);
  EXPECT_NEAR(other->transform()->position().y, 0.5f, 0.05f);  // it fell onto the floor
  EXPECT_EQ(rec->Count("exit"), 0) << "the exit from a destroyed object is dropped";
  EXPECT_EQ(rec->Count("enter"), 2);  // the box, then the floor
}

TEST_F(PhysicsContacts, AHandlerThatLoadsASceneAtOnceEndsTheRestOfTheDelivery) {
  // A kept floor with a kept box resting on it, and a row of boxes landing together on the
  // same floor; the first landing handler loads a scene at once, which frees the row (its
  // colliders have queued events and pairs with the kept floor).
  World::Get().RegisterSceneBuilder("Empty", [] {});
  GameObject* floor = Floor(0);
  // The floor and one box outlive the scene load, so their contact must outlive it too, although
  // other pairs of the same floor are freed.
  DontDestroyOnLoad(floor);
  GameObject* kept = Box({-10, 0.5f});
  DontDestroyOnLoad(kept);
  auto* keptRec = kept->AddComponent<ContactRecorder>();
  // Lets the kept box settle and its enter be delivered, so that the later landings are the only
  // events in the queue when the scene is loaded.
  Steps(30);
  ASSERT_EQ(keptRec->Count("enter"), 1);
  int handled = 0;
  for (int i = 0; i < 6; ++i) {
    // Six unit boxes at x = 0, 1.5 up to 7.5 never touch each other, and from the same height they
    // reach the floor in the same step. That puts several enters in one delivery.
    GameObject* box = Box({static_cast<float>(i) * 1.5f, 3});
    box->AddComponent<ContactRecorder>()->onEnter = [&handled](ContactRecorder&, const Collision2D&) {
      // Counted before the load, since the load frees the row, the box of this handler included.
      // Nothing that belongs to it may be used after the next line.
      ++handled;
      World::Get().LoadSceneNow("Empty");
    };
  }
  ASSERT_GT(StepUntil([&] { return handled > 0; }), 0);
  // All six boxes had landed, but only the first handler ran: the load has to end the delivery for
  // the other five instead of calling into freed components.
  EXPECT_EQ(handled, 1) << "the freed boxes get no more callbacks";
  Steps(10);
  EXPECT_EQ(handled, 1);
  // The kept pair is still known and still quiet.
  EXPECT_TRUE(kept->GetComponent<BoxCollider2D>()->IsTouching(floor->GetComponent<BoxCollider2D>()));
  EXPECT_EQ(keptRec->Count("exit"), 0);
  // And new pairs are made and ended as before.
  GameObject* again = Box({5, 2});
  auto* againRec = again->AddComponent<ContactRecorder>();
  ASSERT_GT(StepUntil([&] { return againRec->Count("enter") > 0; }), 0);
  // Deactivating ends the pair without freeing either object, so both colliders can still be asked
  // whether they touch.
  again->SetActive(false);
  Steps(1);
  EXPECT_FALSE(floor->GetComponent<BoxCollider2D>()->IsTouching(again->GetComponent<BoxCollider2D>()));
}

}  // namespace
