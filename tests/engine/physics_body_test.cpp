// Rigid bodies and their colliders: transforms and bodies kept in step, body types, mass,
// forces, scale, and bodies made from prefabs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/assets/JsonFields.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/physics_fixture.h"

using namespace engine;

namespace {

// Adds nothing to the base fixture; it only gives the plain tests here a suite name of their own.
// Box, Ball, Floor, Steps, Frames and StepUntil are inherited from PhysicsTest, and one step is
// 0.02 seconds, which the expected numbers below rely on.
class PhysicsBody : public testsupport::PhysicsTest {};

// One run of the teleport test for each body type. The name becomes the last part of the test's
// name, so it must be unique and made of letters, digits or underscores, as googletest requires.
struct TeleportCase {
  const char* name;
  RigidbodyType2D type;
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TeleportCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const TeleportCase& c, std::ostream* os) { *os << c.name; }

class PhysicsTeleport : public testsupport::PhysicsTest, public ::testing::WithParamInterface<TeleportCase> {};

// Checks in two stages: a query straight after the write, with no step in between, then the body's
// own pose after one step. The two steps before the write make sure the body already exists and
// has been simulated.
TEST_P(PhysicsTeleport, ATransformWriteMovesTheBodyBeforeTheNextStep) {
  GameObject* go = Box({0, 5}, {1, 1}, GetParam().type);
  auto* rb = go->GetComponent<Rigidbody2D>();
  // Without this a dynamic body would fall about 9.81 * 0.02 * 0.02 = 0.004 in the step after the
  // write, forty times the tolerance on y.
  rb->setGravityScale(0);
  Steps(2);
  go->transform()->setPosition({3, 7, 2});
  go->transform()->setRotation(30);
  // Queries see the new place at once; the body itself is there after the next step.
  RaycastHit2D hit = Physics2D::Raycast({3, 20}, {0, -1});
  // The ray runs down x = 3, while the box at its old place only covers x from -0.5 to 0.5, so a
  // hit proves the query used the written position.
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, go->GetComponent<BoxCollider2D>());
  Steps(1);
  EXPECT_NEAR(rb->position().x, 3, 1e-4f);
  EXPECT_NEAR(rb->position().y, 7, 1e-4f);
  EXPECT_NEAR(rb->rotation(), 30, 1e-3f);
  EXPECT_NEAR(go->transform()->position().z, 2, 1e-6f) << "depth is the transform's own";
  Bounds b = go->GetComponent<BoxCollider2D>()->bounds();
  EXPECT_NEAR(b.center.x, 3, 1e-4f);
  // A unit square turned by 30 degrees has a bounding width of cos 30 + sin 30 = 0.866 + 0.5 =
  // 1.366. A collider that missed the rotation would still give 1.
  EXPECT_NEAR(b.size().x, std::cos(Mathf::PI / 6) + std::sin(Mathf::PI / 6), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTeleport,
                         ::testing::Values(TeleportCase{"Dynamic", RigidbodyType2D::Dynamic},
                                           TeleportCase{"Kinematic", RigidbodyType2D::Kinematic},
                                           TeleportCase{"Static", RigidbodyType2D::Static}),
                         [](const ::testing::TestParamInfo<TeleportCase>& i) { return std::string(i.param.name); });

// Each case starts with an unrotated box at (0, 5), steps it, applies one kind of write and
// expects the body at `where` after a single step. A new way to write a transform belongs in this
// table.
TEST_F(PhysicsBody, EveryKindOfTransformWriteMovesItsBodyBeforeTheNextStep) {
  struct Case {
    const char* name;
    std::function<void(GameObject* go)> write;
    Vector2 where;
    float degrees;
  };
  const Case cases[] = {
      {"setPosition",
       [](GameObject* go) {
         go->transform()->setPosition({3, 7, 0});
       },
       {3, 7},
       0},
      {"setLocalPosition",
       [](GameObject* go) {
         go->transform()->setLocalPosition({-2, 4, 0});
       },
       {-2, 4},
       0},
      {"Translate",
       [](GameObject* go) {
         // A relative write has to start from the current pose, here (0, 5), so the result is (1,
         // 6) and not (1, 1).
         go->transform()->Translate({1, 1, 0});
       },
       {1, 6},
       0},
      {"setRotation", [](GameObject* go) { go->transform()->setRotation(40); }, {0, 5}, 40},
      {"Rotate", [](GameObject* go) { go->transform()->Rotate(25); }, {0, 5}, 25},
      {"its parent moved",
       [](GameObject* go) {
         // The object's own transform isn't written after the parenting. The parent goes from the
         // origin to (2, -1) and carries its child from (0, 5) to (2, 4), so a parent's write must
         // reach the bodies below it.
         auto* parent = GameObject::Create("parent");
         go->transform()->SetParent(parent->transform());
         parent->transform()->setPosition({2, -1, 0});
       },
       {2, 4},
       0},
      {"a child given to it, then moved",
       [](GameObject* go) {
         // The child has no collider, so the body keeps its shape; what is checked is that gaining
         // a child doesn't stop later writes from reaching the body.
         GameObject::Create("child")->transform()->SetParent(go->transform());
         go->transform()->setPosition({5, 5, 0});
       },
       {5, 5},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run inside one test, so both worlds are emptied by hand. Otherwise the boxes of
    // earlier cases would stay, and a new one made at (0, 5) could overlap them and be pushed
    // away.
    World::Get().ResetForTests();
    PhysicsWorld::ResetForTests();
    GameObject* go = Box({0, 5});
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->setGravityScale(0);
    Steps(3);  // poses written back, none of them read
    c.write(go);
    Steps(1);
    EXPECT_NEAR(rb->position().x, c.where.x, 1e-4f);
    EXPECT_NEAR(rb->position().y, c.where.y, 1e-4f);
    EXPECT_NEAR(rb->rotation(), c.degrees, 1e-3f);
  }
}

// A written transform waits for the next sync in a list of its own: a body taken out of the
// world in between must leave that list, and the others still go where they were put.
TEST_F(PhysicsBody, ABodyWrittenThenTakenOutBeforeTheStepLeavesTheOthersToSync) {
  // The ways a body can leave the simulation while its write is still pending: freed for good, its
  // component switched off, or its whole object switched off.
  struct Case {
    const char* name;
    std::function<void(GameObject*)> takeOut;
  };
  const Case cases[] = {
      {"destroyed",
       [](GameObject* go) {
         // Destroy alone only marks the object; the end of the frame frees it. Running that phase
         // here makes the object go before the next step instead of after it.
         Destroy(go);
         World::Get().EndOfFrame();
       }},
      {"its body disabled", [](GameObject* go) { go->GetComponent<Rigidbody2D>()->setEnabled(false); }},
      {"made inactive", [](GameObject* go) { go->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::Get().ResetForTests();
    PhysicsWorld::ResetForTests();
    GameObject* gone = Box({0, 5});
    // Three units apart, and still apart after the writes to (1, 7) and (4, 8), so neither box can
    // push the other and spoil the expected position.
    GameObject* kept = Box({3, 5});
    for (GameObject* go : {gone, kept}) go->GetComponent<Rigidbody2D>()->setGravityScale(0);
    Steps(2);
    gone->transform()->setPosition({1, 7, 0});
    kept->transform()->setPosition({4, 8, 0});
    // The order matters: both writes are pending when the first box is taken out, and the step
    // that would sync them comes only afterwards.
    c.takeOut(gone);
    Steps(1);
    auto* rb = kept->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(rb->position().x, 4, 1e-4f);
    EXPECT_NEAR(rb->position().y, 8, 1e-4f);
  }
}

// Reading a transform late must give the same bits as reading it every frame. The test replays one
// simulation many times, which also relies on two runs with the same setup giving identical
// results.
TEST_F(PhysicsBody, ATransformReadsItsBodysPoseBitForBitWhenEverItIsRead) {
  // A box tumbling down a slope onto a floor. The reference reads the pose after every frame;
  // each case reads it only at the end, or after something that ends the body's hold on it.
  struct Pose {
    Vector3 position;
    float rotation;
  };
  // Builds the scene from nothing, steps it 90 times (1.8 seconds) and returns the final pose.
  // `atEnd` runs after the last step and before that final read, so it can end the link between
  // body and transform while the newest pose may not have been read yet.
  auto run = [this](bool readEveryFrame, const std::function<void(GameObject*)>& atEnd) {
    World::Get().ResetForTests();
    PhysicsWorld::ResetForTests();
    Floor(0);
    GameObject* slope = Box({0, 2}, {6, 0.5f}, RigidbodyType2D::Static);
    slope->transform()->setRotation(-25);
    GameObject* go = Box({-1.5f, 4});
    // Gives the box a depth, which a 2D body has no place for. It must come through all 90 steps
    // unchanged and is compared at the end of each case.
    go->transform()->setPosition({-1.5f, 4, 1.5f});
    std::vector<Pose> seen;
    for (int i = 0; i < 90; ++i) {
      Steps(1);
      // The reads themselves are what sets the reference run apart from the others; the stored
      // poses aren't compared with anything.
      if (readEveryFrame) seen.push_back({go->transform()->position(), go->transform()->rotation()});
    }
    // An empty std::function tests as false. Calling it would throw std::bad_function_call, so the
    // cases without an action rely on this check.
    if (atEnd) atEnd(go);
    return Pose{go->transform()->position(), go->transform()->rotation()};
  };
  const Pose reference = run(true, {});
  // Compares bytes because == is looser: it takes 0.0 and -0.0 as equal. The two fields are
  // compared one by one, so padding between them could never count.
  auto same = [](const Pose& a, const Pose& b) {
    return std::memcmp(&a.position, &b.position, sizeof a.position) == 0 &&
           std::memcmp(&a.rotation, &b.rotation, sizeof a.rotation) == 0;
  };
  struct Case {
    const char* name;
    std::function<void(GameObject*)> atEnd;
  };
  // Apart from the first, each case does something that could drop or overwrite a pose not yet
  // read. Whatever the action, the transform must be left with the pose of the last step.
  const Case cases[] = {
      {"read only at the end", {}},
      {"the body disabled", [](GameObject* go) { go->GetComponent<Rigidbody2D>()->setEnabled(false); }},
      {"the object made inactive", [](GameObject* go) { go->SetActive(false); }},
      {"the body destroyed",
       [](GameObject* go) {
         // Only the component goes and the object stays, so its transform can still be read
         // afterwards. The end of the frame is run here because Destroy is deferred until then.
         Destroy(go->GetComponent<Rigidbody2D>());
         World::Get().EndOfFrame();
       }},
      {"a child given to it",
       [](GameObject* go) { GameObject::Create("c")->transform()->SetParent(go->transform(), false); }},
      {"the physics world reset", [](GameObject*) { PhysicsWorld::ResetForTests(); }},
      {"the body made static",
       [](GameObject* go) { go->GetComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static); }},
      {"the body switched off", [](GameObject* go) { go->GetComponent<Rigidbody2D>()->setSimulated(false); }},
      {"its fields read in again, static",
       [](GameObject* go) {
         // Goes through the field reader instead of the setter, so the type changes to static (2
         // in the JSON) by another path than in the case above it.
         JsonFieldReader::Apply(*go->GetComponent<Rigidbody2D>(), json::parse(R"({"bodyType": 2})"), FieldContext{});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pose p = run(false, c.atEnd);
    EXPECT_TRUE(same(p, reference)) << p.position.x << ", " << p.position.y << " at " << p.rotation << " against "
                                    << reference.position.x << ", " << reference.position.y << " at "
                                    << reference.rotation;
    // Exact equality is right here: 1.5 has an exact binary form, and nothing in the run computes
    // with the depth.
    EXPECT_EQ(p.position.z, 1.5f);
  }
  // A clone of the live object starts where the original is now.
  run(false, [&](GameObject* go) {
    // The clone is made inside `atEnd`, while the original still has its live body and before its
    // final pose has been read. Copying a stale transform would put the clone at an older place.
    GameObject* clone = Instantiate(go);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(same({clone->transform()->position(), clone->transform()->rotation()}, reference));
  });
}

// The box starts 0.1 above the shelf's top at 0.5, settles and falls asleep. A sleeping body isn't
// moved by the solver, so taking its support away has to wake it or it would hang in the air.
TEST_F(PhysicsBody, MovingAStaticShelfAwayWakesTheBodyAsleepOnIt) {
  GameObject* shelf = Box({0, 0}, {4, 1}, RigidbodyType2D::Static);
  GameObject* box = Box({0, 1.1f});
  auto* rb = box->GetComponent<Rigidbody2D>();
  // StepUntil must give a positive result, which means the condition came true. Failing here stops
  // the test before it could measure a box that never slept.
  ASSERT_GT(StepUntil([&] { return rb->IsSleeping(); }), 0);
  float y = rb->position().y;
  shelf->transform()->setPosition({10, 0, 0});  // the held bird's case: a static body moved by code
  // Ten steps of free fall cover about 0.2 units, twice the 0.1 that the next line asks for.
  Steps(10);
  EXPECT_LT(rb->position().y, y - 0.1f);
}

TEST_F(PhysicsBody, AStaticBodyMovedEveryFrameIsWhereItWasPut) {
  GameObject* held = Ball({0, 0}, 0.5f, RigidbodyType2D::Static);
  for (int i = 0; i < 10; ++i) {
    // Moves 0.3 right and 0.1 up per frame, ending at (2.7, 1.9) for i = 9. Every frame is
    // checked, so a body that lags one write behind would fail from the second frame on.
    Vector2 p{0.3f * i, 1.0f + 0.1f * i};
    held->transform()->setPosition(p);
    Frames(1);
    Bounds b = held->GetComponent<CircleCollider2D>()->bounds();
    EXPECT_NEAR(b.center.x, p.x, 1e-5f);
    EXPECT_NEAR(b.center.y, p.y, 1e-5f);
    EXPECT_EQ(held->transform()->position(), Vector3(p));  // a static body never writes back
  }
}

// Between the scale writes and the checks there is no step: bounds, mass and raycast must each
// take the new scale into account on their own.
TEST_F(PhysicsBody, AScaleChangeGrowsTheColliderAndTheAutomaticMass) {
  GameObject* box = Box({0, 5});
  auto* rb = box->GetComponent<Rigidbody2D>();
  rb->setUseAutoMass(true);
  rb->setGravityScale(0);
  GameObject* ball = Ball({5, 5});
  ball->GetComponent<Rigidbody2D>()->setGravityScale(0);
  Steps(1);
  // Automatic mass is density times area, here 1 * 1 * 1 = 1. After the scale below it is 2 * 3 =
  // 6.
  EXPECT_NEAR(rb->mass(), 1.0f, 1e-4f);
  EXPECT_NEAR(box->GetComponent<BoxCollider2D>()->bounds().size().x, 1.0f, 1e-4f);

  box->transform()->setLocalScale({2, 3, 1});
  ball->transform()->setLocalScale({2, 3, 1});  // a circle takes the larger axis
  EXPECT_NEAR(box->GetComponent<BoxCollider2D>()->bounds().size().x, 2.0f, 1e-4f);
  EXPECT_NEAR(box->GetComponent<BoxCollider2D>()->bounds().size().y, 3.0f, 1e-4f);
  EXPECT_NEAR(ball->GetComponent<CircleCollider2D>()->bounds().size().x, 3.0f, 1e-4f);
  EXPECT_NEAR(rb->mass(), 6.0f, 1e-3f);
  // The ball's diameter of 1 becomes 3, so its lowest point is 5 - 1.5 = 3.5. A query on the old
  // shape would report 4.5.
  RaycastHit2D hit = Physics2D::Raycast({5, 0}, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 3.5f, 0.02f);
}

// A mass set by hand must outlive whatever rebuilds the shapes. The middle part changes the size,
// adds a second collider, scales the object and switches the type to static and back, each of
// which could recompute the mass from the area.
TEST_F(PhysicsBody, ManualMassSurvivesEveryRebuildAndAutoMassIsDensityTimesArea) {
  GameObject* go = Box({0, 5}, {2, 1});
  auto* rb = go->GetComponent<Rigidbody2D>();
  rb->setMass(5);
  Steps(1);
  EXPECT_FLOAT_EQ(rb->mass(), 5);
  go->GetComponent<BoxCollider2D>()->setSize({4, 4});
  go->AddComponent<CircleCollider2D>()->setOffset({0, 3});
  go->transform()->setLocalScale({2, 2, 1});
  rb->setBodyType(RigidbodyType2D::Static);
  rb->setBodyType(RigidbodyType2D::Dynamic);
  Steps(1);
  EXPECT_FLOAT_EQ(rb->mass(), 5);
  // The velocity an impulse gives shows the mass Box2D uses, not just the number kept.
  rb->setGravityScale(0);
  // Clears the speed gained by falling, so that the impulse alone decides the result: 10 / 5 = 2.
  // With the mass taken from the 8 by 8 scaled box it would be below 0.16.
  rb->setVelocity({});
  rb->AddForce({10, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);

  GameObject* dense = Box({10, 5}, {2, 1});
  dense->GetComponent<BoxCollider2D>()->setDensity(3);
  dense->GetComponent<Rigidbody2D>()->setUseAutoMass(true);
  // Density times area: 3 * (2 * 1) = 6.
  EXPECT_NEAR(dense->GetComponent<Rigidbody2D>()->mass(), 6.0f, 1e-4f);
}

// Takes one live body through dynamic, static, kinematic and back to dynamic. Each stage starts
// from the state the one before left, so the order of the blocks matters.
TEST_F(PhysicsBody, BodyTypesChangeAtRunTime) {
  GameObject* go = Box({0, 10});
  auto* rb = go->GetComponent<Rigidbody2D>();
  rb->setVelocity({2, 0});
  Steps(10);
  // Ten steps of gravity give about -9.81 * 0.2 = -1.96. This makes sure there is a real velocity
  // for the change to static to clear.
  ASSERT_LT(rb->velocity().y, -1.0f);

  rb->setBodyType(RigidbodyType2D::Static);
  EXPECT_EQ(rb->velocity(), Vector2{});
  EXPECT_EQ(rb->angularVelocity(), 0);
  Vector2 p = rb->position();
  Steps(10);
  EXPECT_EQ(rb->position(), p);

  rb->setBodyType(RigidbodyType2D::Kinematic);
  rb->setVelocity({1, 0});
  Steps(10);
  // One unit per second for ten steps of 0.02 seconds moves it by 0.2.
  EXPECT_NEAR(rb->position().x, p.x + 0.2f, 1e-4f);
  EXPECT_NEAR(rb->position().y, p.y, 1e-5f) << "no gravity on a kinematic body";

  rb->setBodyType(RigidbodyType2D::Dynamic);
  Steps(10);
  EXPECT_LT(rb->position().y, p.y - 0.1f);
}

TEST_F(PhysicsBody, ForcesImpulsesGravityScaleAndDrag) {
  GameObject* go = Box({0, 0});
  auto* rb = go->GetComponent<Rigidbody2D>();
  rb->setMass(2);
  rb->setGravityScale(0);
  rb->AddForce({10, 0});  // acts for one step: dv = F / m * dt
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-5f);
  // A force that was kept and applied again would bring the velocity to 0.4 after four steps in
  // all.
  Steps(3);
  EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-5f);

  rb->AddForce({0, 4}, ForceMode2D::Impulse);  // at once: dv = J / m
  EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-5f);

  rb->setVelocity({});
  rb->setGravityScale(-1);  // pulled upwards
  Steps(1);
  EXPECT_NEAR(rb->velocity().y, 9.81f * 0.02f, 1e-4f);

  rb->setGravityScale(0);
  rb->setVelocity({10, 0});
  rb->setDrag(5);
  Steps(10);
  // Dividing by 1 + 0.02 * 5 = 1.1 in each of ten steps, as Box2D's damping does, leaves 10 / 2.59
  // = 3.86. That is close to the limit, so changing the drag or the step count means working out
  // the bound again.
  EXPECT_LT(rb->velocity().x, 4.0f);
  EXPECT_GT(rb->velocity().x, 0.0f);
}

TEST_F(PhysicsBody, GravityScaleWakesASleepingBody) {
  Floor(0);
  GameObject* go = Box({0, 0.5f});
  auto* rb = go->GetComponent<Rigidbody2D>();
  ASSERT_GT(StepUntil([&] { return rb->IsSleeping(); }), 0);
  // Changing a setting doesn't by itself make the solver look at a sleeping body, so the setter
  // has to wake it. With 0.98 upwards for 0.8 seconds the box rises about 0.3, well past the 0.6
  // checked below.
  rb->setGravityScale(-0.1f);  // the gravity inversion of a resting pig
  Steps(40);
  EXPECT_GT(rb->position().y, 0.6f);
}

TEST_F(PhysicsBody, FreezeRotationAndSimulated) {
  Floor(0);
  GameObject* go = Box({0, 2});
  auto* rb = go->GetComponent<Rigidbody2D>();
  rb->setFreezeRotation(true);
  rb->setAngularVelocity(90);
  // The freeze stops the simulation from turning the body, not the game: a rotation written to the
  // transform still arrives, and landing tilted on the floor must not change it.
  go->transform()->setRotation(20);
  Steps(60);
  EXPECT_NEAR(rb->rotation(), 20, 1e-3f);
  EXPECT_EQ(rb->angularVelocity(), 0);

  GameObject* off = Box({5, 3});
  // Unlike a disabled component, this keeps the Rigidbody2D enabled and only takes its body out of
  // the simulation. The transform must then hold exactly still until it is switched on again.
  off->GetComponent<Rigidbody2D>()->setSimulated(false);
  Steps(10);
  EXPECT_EQ(off->transform()->position().y, 3.0f);
  EXPECT_FALSE(Physics2D::Raycast({5, 10}, {0, -1}, 6));
  off->GetComponent<Rigidbody2D>()->setSimulated(true);
  Steps(10);
  EXPECT_LT(off->transform()->position().y, 3.0f);
}

TEST_F(PhysicsBody, AKinematicMovePositionArrivesInOneStepAndPushes) {
  GameObject* pusher = Box({0, 0.5f}, {1, 1}, RigidbodyType2D::Kinematic);
  auto* rb = pusher->GetComponent<Rigidbody2D>();
  GameObject* box = Box({1.2f, 0.5f});
  // There is no floor in this world, so without this the box would drop out of the pusher's way.
  box->GetComponent<Rigidbody2D>()->setGravityScale(0);
  // The pusher ends covering x from 0 to 1 and the box begins at 0.7, so the move runs 0.3 into
  // it. Covering 0.5 in one step takes a speed of 25, which must not remain afterwards.
  rb->MovePosition({0.5f, 0.5f});
  Steps(1);
  EXPECT_NEAR(rb->position().x, 0.5f, 1e-4f);
  EXPECT_EQ(rb->velocity(), Vector2{}) << "the move's velocity lasts one step";
  Steps(1);
  EXPECT_GT(box->GetComponent<Rigidbody2D>()->velocity().x, 0.0f);
}

TEST_F(PhysicsBody, MovesGivenBeforeAStepAreMadeOnceEachAndForgottenWithTheirBody) {
  GameObject* a = Box({0, 5}, {1, 1}, RigidbodyType2D::Kinematic);
  GameObject* b = Box({3, 5}, {1, 1}, RigidbodyType2D::Kinematic);
  GameObject* c = Box({6, 5}, {1, 1}, RigidbodyType2D::Kinematic);
  auto* ra = a->GetComponent<Rigidbody2D>();
  auto* rb = b->GetComponent<Rigidbody2D>();
  auto* rc = c->GetComponent<Rigidbody2D>();
  Steps(1);
  // Moves are given to b before a, and twice to a, so the result can't depend on the order in
  // which the bodies were made or on there being one move per body.
  rb->MovePosition({3, 7});
  ra->MovePosition({0, 9});
  ra->MovePosition({0, 6});  // the last target counts
  rc->MovePosition({6, 8});
  rc->setEnabled(false);  // its body goes before the step, and its move with it
  Steps(1);
  EXPECT_NEAR(ra->position().y, 6, 1e-4f);
  EXPECT_NEAR(rb->position().y, 7, 1e-4f);
  EXPECT_EQ(ra->velocity(), Vector2{});
  rc->setEnabled(true);
  Steps(2);
  // The object was at y = 5 when its body went. Ending at 8 would mean that the old target had
  // waited for the new body.
  EXPECT_NEAR(rc->position().y, 5, 1e-4f) << "a move given to a body that went is not made later";
  EXPECT_NEAR(ra->position().y, 6, 1e-4f) << "a move is made once";
}

// A template carries components and field values but must never be simulated; only Instantiate
// makes something that has a body. The JSON sets most fields away from plain values so that a
// field lost on the way shows up.
TEST_F(PhysicsBody, APrefabTemplateMakesNoBodyAndItsInstancesGetTheirFields) {
  auto tree = prefab::BuildTemplate(prefab::json::parse(R"({
    "name": "Plank", "layer": 11,
    "components": [
      {"class": "Rigidbody2D", "fields": {"bodyType": 1, "mass": 3, "gravityScale": 0.5, "drag": 0.25}},
      {"class": "BoxCollider2D", "fields": {"size": [4, 0.5], "offset": [0, 1], "isTrigger": true,
                                            "friction": 0.1, "bounciness": 0.5}},
      {"class": "CircleCollider2D", "fields": {"radius": 0.25, "density": 2}}
    ]})"),
                                    "Prefabs/Plank.json");
  // A borrowed pointer: `tree` owns the template, so it has to stay alive for as long as `tmpl` is
  // used.
  GameObject* tmpl = tree->objects.front().get();
  Steps(2);
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 0) << "a template stays out of the simulation";
  tmpl->GetComponent<Rigidbody2D>()->setVelocity({1, 1});  // settings on a template are only kept
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 0);

  GameObject* plank = Instantiate(tmpl, Vector3{2, 3, 0}, 0.0f);
  Steps(1);
  // Two colliders on the same object share the Rigidbody2D's one body instead of getting a body
  // each.
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 1);
  auto* rb = plank->GetComponent<Rigidbody2D>();
  EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(rb->mass(), 3);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0.5f);
  EXPECT_FLOAT_EQ(rb->drag(), 0.25f);
  auto* box = plank->GetComponent<BoxCollider2D>();
  EXPECT_TRUE(box->isTrigger());
  EXPECT_FLOAT_EQ(box->bounciness(), 0.5f);
  Bounds b = box->bounds();
  EXPECT_NEAR(b.center.x, 2, 1e-4f);
  // The object stands at (2, 3) and the box has an offset of (0, 1), so its centre is at (2, 4).
  // Being kinematic, it hasn't fallen during the step.
  EXPECT_NEAR(b.center.y, 4, 1e-4f);
  EXPECT_NEAR(b.size().x, 4, 1e-4f);
  EXPECT_EQ(box->attachedRigidbody(), rb);
  EXPECT_EQ(plank->GetComponent<CircleCollider2D>()->attachedRigidbody(), rb);
  // The box is a trigger, so the point query has to be told to include triggers. The circle
  // reaches only from 2.75 to 3.25 in y, which leaves the box as the one collider at (2, 4).
  Physics2D::queriesHitTriggers = true;
  EXPECT_EQ(Physics2D::OverlapPoint({2, 4}), box);
}

TEST_F(PhysicsBody, AddingAndRemovingARigidbodyMovesTheCollidersBetweenBodies) {
  Floor(0);
  GameObject* go = GameObject::Create("Crate");
  go->transform()->setPosition({0, 3, 0});
  auto* box = go->AddComponent<BoxCollider2D>();
  Steps(5);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_EQ(go->transform()->position().y, 3.0f) << "a collider alone is static";

  auto* rb = go->AddComponent<Rigidbody2D>();
  Steps(60);
  EXPECT_EQ(box->attachedRigidbody(), rb);
  EXPECT_NEAR(go->transform()->position().y, 0.5f, 0.05f);
  // The floor's body and the crate's. Had the collider kept its earlier static body as well, there
  // would be three.
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 2);

  Destroy(rb);
  // The steps run whole frames, so the destroyed component is really gone and the collider has
  // been given a new home before the checks.
  Steps(2);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 2) << "back on a static body of its own";
  EXPECT_TRUE(Physics2D::OverlapPoint({0, 0.5f}));
}

TEST_F(PhysicsBody, ReparentingMovesAColliderIntoOrOutOfABody) {
  GameObject* body = Box({0, 5});
  auto* rb = body->GetComponent<Rigidbody2D>();
  rb->setGravityScale(0);
  GameObject* loose = GameObject::Create("Loose");
  loose->transform()->setPosition({2, 5, 0});
  auto* ball = loose->AddComponent<CircleCollider2D>();
  Steps(1);
  ASSERT_EQ(ball->attachedRigidbody(), nullptr);

  loose->transform()->SetParent(body->transform());  // picked up: now part of the body
  Steps(1);
  EXPECT_EQ(ball->attachedRigidbody(), rb);
  rb->setVelocity({0, -5});
  Steps(10);
  // The body falls 5 * 0.2 = 1 unit in ten steps, and the child, held at a fixed offset of (2, 0),
  // goes with it from 5 to 4.
  EXPECT_NEAR(loose->transform()->position().y, 4.0f, 1e-3f) << "it moves with the body";
  EXPECT_NEAR(ball->bounds().center.y, 4.0f, 1e-3f);

  loose->transform()->SetParent(nullptr);  // dropped: static again, where it was left
  rb->setVelocity({});
  // The step lets the change of parent take effect. The collider must stay at y = 4, where the
  // body had carried it, and not return to its old place at 5.
  Steps(1);
  EXPECT_EQ(ball->attachedRigidbody(), nullptr);
  EXPECT_NEAR(ball->bounds().center.y, 4.0f, 1e-3f);
}

}  // namespace

// Values Box2D can't take end the program inside it (an assertion) or turn every body's numbers
// to NaN (a negative friction): the template is refused instead, naming the file, the object and
// the field, as for any malformed field.
TEST_F(PhysicsBody, ValuesBox2DCantTakeAreRefusedWithTheFileAndField) {
  // A valid template that every case alters in one place. The order of its components matters,
  // since the cases pick one by its index.
  const char* base = R"({"name": "Crate", "transform": {"scale": [1, 1, 1]}, "components": [
      {"class": "Rigidbody2D", "fields": {"drag": 0, "angularDrag": 0.05}},
      {"class": "CircleCollider2D", "fields": {"radius": 0.5, "offset": [0, 0]}},
      {"class": "BoxCollider2D", "fields": {"size": [1, 1]}},
      {"class": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 0], [0, 1]]}}]})";
  struct Case {
    const char* what;
    int component;  // -1: the transform
    const char* field;
    const char* value;  // JSON
  };
  const Case cases[] = {
      {"a negative drag", 0, "drag", "-0.1"},
      {"a negative angular drag", 0, "angularDrag", "-0.1"},
      {"a radius of 1e20", 1, "radius", "1e20"},
      {"a collider offset of 1e30", 1, "offset", "[1e30, 0]"},
      {"a box of 1e20", 2, "size", "[1e20, 1]"},
      {"a polygon point at 1e10", 3, "points", "[[0, 0], [1e10, 0], [0, 1]]"},
      {"an object scale of 1e20", -1, "scale", "[1e20, 1e20, 1]"},
      {"a negative friction", 1, "friction", "-1"},
      {"a negative friction on a box", 2, "friction", "-0.01"},
      {"a negative bounciness", 1, "bounciness", "-1"},
      {"a negative density", 3, "density", "-2"},
  };
  // The template as it ships is good.
  EXPECT_NO_THROW(engine::prefab::BuildTemplate(engine::prefab::json::parse(base), "Prefabs/Crate.json"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Parsed anew for each case, so one bad value is in the document at a time and the error can
    // only come from that field.
    auto doc = engine::prefab::json::parse(base);
    auto value = engine::prefab::json::parse(c.value);
    // Indexing with a key that isn't there adds it, which the friction, bounciness and density
    // cases need: the base template doesn't list those fields.
    if (c.component < 0) doc["transform"][c.field] = value;
    else doc["components"][c.component]["fields"][c.field] = value;
    // Only LoadError counts as a refusal. Any other exception leaves the test body and is reported
    // by googletest as a failure, and getting past the call at all is a failure too.
    try {
      engine::prefab::BuildTemplate(doc, "Prefabs/Crate.json");
      ADD_FAILURE() << "the template was built";
    } catch (const engine::LoadError& e) {
      std::string m = e.what();
      // The message must name all three parts, so that whoever edits the file can find the value
      // without a debugger.
      EXPECT_NE(m.find("Prefabs/Crate.json"), std::string::npos) << m;
      EXPECT_NE(m.find("object 'Crate'"), std::string::npos) << m;
      EXPECT_NE(m.find(std::string("field '") + c.field + "'"), std::string::npos) << m;
    }
  }
}
