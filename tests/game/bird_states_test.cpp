// Birds and their shared states: layers and body types, the launch velocity and pull range, the
// gravity ramp and late drag, the stop rule, the contact rule and its grace time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Bird/State/StateLaunch.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "level_body_fixture.h"

namespace {

using engine::RigidbodyType2D;
using engine::Vector2;
using engine::Vector3;
using Prop::Enum::BirdState;

// The state objects are shared between birds: launch() hands out one StateLaunch, and its
// _stopTime outlives the bird that raised it. A test that depends on the count of slow time
// therefore sets it to 0 before its first flight.
class BirdStates : public testsupport::LevelBodyTest {
 protected:
  Prop::State::StateLaunch* launch() {
    return static_cast<Prop::State::StateLaunch*>(Level::Static::LevelCommonStatic::State(BirdState::Launch));
  }
  engine::Camera* MakeCamera() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->setPosition({0, 0, -10});
    return go->AddComponent<engine::Camera>();
  }
  // Puts the pointer over world point w.
  static void PointAt(engine::Camera* cam, Vector2 w) {
    // Input takes screen coordinates, so the point goes through the camera first; the rows can
    // then be written in world units whatever the screen size.
    Vector3 s = cam->WorldToScreenPoint({w.x, w.y, 0});
    engine::Input::PointerMove(s.x, s.y);
  }
};

TEST_F(BirdStates, EachStateSetsLayerBodyAndSound) {
  auto* bird = MakeBird({0, 0});
  auto select = Clip(), fly = Clip();
  bird->selectSound = select;
  bird->flyingSound = fly;
  // 3 differs from the layers 8 and 9 that the states set, so a state entered too early, during
  // StartAll(), would show in the check below.
  bird->gameObject()->setLayer(3);
  StartAll();
  EXPECT_EQ(bird->gameObject()->layer(), 3) << "a waiting bird keeps its template's layer until its first state";

  struct Row {
    BirdState state;
    int layer;
    RigidbodyType2D body;
    const engine::AudioClip* sound;
  };
  // The rows run in order on one bird, so each also tests the change from the state above it.
  // Preparation comes back after Idle to show that a Dynamic body turns Static again.
  const Row rows[] = {
      {BirdState::Preparation, 8, RigidbodyType2D::Static, select.get()},
      {BirdState::Idle, 9, RigidbodyType2D::Dynamic, nullptr},
      {BirdState::Preparation, 8, RigidbodyType2D::Static, select.get()},
      {BirdState::Launch, 8, RigidbodyType2D::Dynamic, fly.get()},
  };
  level->currentBirdObj = bird->gameObject();
  level->currentBirdEntity = bird;
  for (const auto& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.state));
    sounds.clear();
    bird->UpdateState(r.state);
    EXPECT_EQ(bird->stateType, r.state);
    EXPECT_EQ(bird->gameObject()->layer(), r.layer);
    EXPECT_EQ(bird->Rigidbody()->bodyType(), r.body);
    EXPECT_EQ(sounds,
              r.sound ? std::vector<const engine::AudioClip*>{r.sound} : std::vector<const engine::AudioClip*>{});
  }
  EXPECT_EQ(bird->Rigidbody()->gravityScale(), 0) << "a launched bird starts without gravity";
  EXPECT_EQ(bird->Rigidbody()->drag(), 0);
}

TEST_F(BirdStates, HeldBirdFollowsThePointerWithinThePullRangeAndLeavesFromIt) {
  engine::Camera* cam = MakeCamera();
  struct Row {
    Vector2 pointer;
    Vector2 held;  // where the bird is pulled to
  };
  // Pull range 2.3 around the origin; speed 5.
  const Row rows[] = {{{-1, -1}, {-1, -1}}, {{-4, -3}, {-1.84f, -1.38f}}, {{0.5f, 0}, {0.5f, 0}}};
  // The pull is cut to length 2.3 along its own direction: (-4, -3) has length 5, so it is scaled
  // by 2.3 / 5 = 0.46 to (-1.84, -1.38). Launch then sends the bird the opposite way at 5 times
  // the held offset, here (9.2, 6.9).
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.pointer.x) + "," + std::to_string(r.pointer.y));
    auto* bird = MakeBird({0, 0});
    StartAll();
    level->currentBirdObj = bird->gameObject();
    level->currentBirdEntity = bird;
    bird->UpdateState(BirdState::Preparation);
    PointAt(cam, r.pointer);
    level->holdSlingshot = true;
    Frames(1, 0.02);
    Vector3 at = bird->transform()->position();
    EXPECT_NEAR(at.x, r.held.x, 1e-3);
    EXPECT_NEAR(at.y, r.held.y, 1e-3);
    EXPECT_EQ(at.z, 0);
    bird->UpdateState(BirdState::Launch);
    Vector2 v = bird->Rigidbody()->velocity();
    EXPECT_NEAR(v.x, -r.held.x * 5, 2e-3);
    EXPECT_NEAR(v.y, -r.held.y * 5, 2e-3);
    level->holdSlingshot = false;
    Clear();
    cam = MakeCamera();
  }
}

TEST_F(BirdStates, NotHeldBirdStaysOnTheSlingshot) {
  engine::Camera* cam = MakeCamera();
  auto* bird = MakeBird({0, 0});
  StartAll();
  level->currentBirdObj = bird->gameObject();
  level->currentBirdEntity = bird;
  bird->UpdateState(BirdState::Preparation);
  PointAt(cam, {-1, -1});
  // The pointer is where the held test's first row puts it, and there one frame is enough to move
  // the bird. Without holdSlingshot, three frames leave it in place.
  Frames(3, 0.02);
  EXPECT_EQ(bird->transform()->position(), Vector3(0, 0, 0));
}

TEST_F(BirdStates, GravityRampsUpOverThreeSecondsAndDragComesAtThree) {
  struct Row {
    int frames;  // of 0.25 s
    float gravity;
    float drag;
  };
  // The gravity scale is launch time / 3, capped at 1: 6 frames are 1.5 s and give 0.5, 11 are
  // 2.75 s and give 0.9166667. Frame 12 reaches 3 s, where drag jumps from 0 to 1 instead of
  // ramping, and the last row shows that both values then hold.
  const Row rows[] = {{6, 0.5f, 0}, {11, 0.9166667f, 0}, {12, 1, 1}, {16, 1, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.frames * 0.25);
    auto* bird = MakeBird({0, 0});
    StartAll();
    PutInFlight(bird, {5, 0});
    for (int i = 0; i < r.frames; ++i) {
      Frames(1, 0.25);
      bird->Rigidbody()->setVelocity({5, 0});  // keep it flying; gravity pulls only through the scale
    }
    EXPECT_NEAR(bird->Rigidbody()->gravityScale(), r.gravity, 1e-5);
    EXPECT_EQ(bird->Rigidbody()->drag(), r.drag);
    EXPECT_FLOAT_EQ(bird->launchTime, r.frames * 0.25f);
    EXPECT_EQ(bird->stateType, BirdState::Launch);
    Clear();
  }
}

TEST_F(BirdStates, StopRuleNeedsOneUnbrokenSlowSecond) {
  struct Row {
    const char* what;
    std::vector<float> speeds;  // per 0.125 s frame; the last one repeats
    int effectFrames;           // frames at the start under a scripted effect
    int endsAt;                 // frame in which the flight ends; -1: not within 23 (before the late drag)
  };
  // Slow means below 0.1, and 8 frames of 0.125 s make up the second. In the second row frame 6 is
  // fast, so the count starts over at frame 7 and is full at 14; in the last row frames 11 to 18
  // count, because time under an effect does not.
  const Row rows[] = {
      {"slow throughout", {0.05f}, 0, 8},
      {"a break after 0.625 s", {0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 1.0f, 0.05f}, 0, 14},
      {"just at the limit is not slow", {0.1f}, 0, -1},
      {"scripted effect", {0.0f}, 23, -1},
      {"effect lifted after 10 frames", {0.0f}, 10, 18},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // Without this, a count left by the row before would be added to this bird's and end its
    // flight early.
    launch()->_stopTime = 0;
    auto* bird = MakeBird({0, 0});
    StartAll();
    PutInFlight(bird);
    int endedAt = -1;
    for (int f = 1; f <= 23 && endedAt < 0; ++f) {
      float s = r.speeds[std::min(static_cast<size_t>(f - 1), r.speeds.size() - 1)];
      bird->isEffect = f <= r.effectFrames;
      bird->Rigidbody()->setVelocity({s, 0});
      Frames(1, 0.125);
      if (bird->stateType == BirdState::End) endedAt = f;
    }
    EXPECT_EQ(endedAt, r.endsAt);
    Clear();
  }
}

TEST_F(BirdStates, StopCountCarriesOverToTheNextFlight) {
  launch()->_stopTime = 0;
  auto* first = MakeBird({0, 0});
  StartAll();
  PutInFlight(first);
  Frames(8, 0.125);
  ASSERT_EQ(first->stateType, BirdState::End);
  auto* second = MakeBird({5, 0});
  StartAll();
  // The second bird is slow for 0.02 s, far from a full second by itself. It ends because
  // _stopTime still holds the first bird's 1 s; clearing the count on End or on a new launch would
  // change this.
  PutInFlight(second, {0.05f, 0});
  Frames(1, 0.02);
  EXPECT_EQ(second->stateType, BirdState::End) << "ended at its first update";
}

TEST_F(BirdStates, CollisionDamageCantKillWithinTwoSecondsOfTheFirstContact) {
  struct Row {
    const char* what;
    bool collidedBefore;
    float afterCollision;
    float health;  // after a hit at relative speed 12
  };
  // Speed 12 is enough to kill, as the last row shows. Inside the 2 s the damage still counts but
  // leaves health at 1, and the first contact itself falls inside.
  const Row rows[] = {
      {"first contact", false, 0, 1},
      {"1.9 s after the first contact", true, 1.9f, 1},
      {"2.5 s after the first contact", true, 2.5f, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    auto* bird = MakeBird({0, 0});
    StartAll();
    PutInFlight(bird);
    bird->isEffect = true;  // lying still must not end the flight here
    bird->isCollision = r.collidedBefore;
    bird->afterCollisionTime = r.afterCollision;
    // The Ref turns empty when the object is destroyed, while the plain pointer bird would dangle;
    // so obj is tested before bird is read.
    engine::Ref<engine::GameObject> obj = bird->gameObject();
    HitWith(bird->gameObject(), {12, 0});
    if (r.health > 0) {
      ASSERT_TRUE(obj);
      EXPECT_FLOAT_EQ(bird->currentHealth, r.health);
      EXPECT_TRUE(bird->isCollision);
    } else {
      EXPECT_FALSE(obj) << "killed by the hit";
    }
    Clear();
  }
}

TEST_F(BirdStates, OnlyFlyingBirdsTakeCollisionDamage) {
  struct Row {
    BirdState state;
    float speed;
    float health;
    bool marked;
    int sounds;
  };
  // In Launch, speed 5 costs 50 of 100 health and plays the hit sound. Speed 0.5 is too weak for
  // damage or sound but still sets isCollision. In the other three states a hit at speed 5 leaves
  // no trace.
  const Row rows[] = {
      {BirdState::Idle, 5, 100, false, 0},     {BirdState::Preparation, 5, 100, false, 0},
      {BirdState::End, 5, 100, false, 0},      {BirdState::Launch, 5, 50, true, 1},
      {BirdState::Launch, 0.5f, 100, true, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(r.state)) + " at " + std::to_string(r.speed));
    auto* bird = MakeBird({0, 0});
    auto hit = Clip();
    bird->collisionSoundList = {hit};
    StartAll();
    level->currentBirdObj = bird->gameObject();
    level->currentBirdEntity = bird;
    bird->UpdateState(r.state);
    bird->isEffect = true;
    bird->Rigidbody()->setVelocity({0, 0});
    sounds.clear();
    HitWith(bird->gameObject(), {r.speed, 0});
    EXPECT_FLOAT_EQ(bird->currentHealth, r.health);
    EXPECT_EQ(bird->isCollision, r.marked);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), hit.get()), r.sounds);
    Clear();
  }
}

TEST_F(BirdStates, HeldBirdThatDiesLetsGoOfTheSlingshot) {
  auto* bird = MakeBird({0, 0});
  StartAll();
  level->currentBirdObj = bird->gameObject();
  level->currentBirdEntity = bird;
  bird->UpdateState(BirdState::Preparation);
  level->holdSlingshot = true;
  bird->Death();
  EXPECT_FALSE(level->holdSlingshot);

  // Another bird dying leaves the hold alone.
  auto* held = MakeBird({0, 0});
  auto* other = MakeBird({3, 0});
  StartAll();
  level->currentBirdObj = held->gameObject();
  level->currentBirdEntity = held;
  held->UpdateState(BirdState::Preparation);
  level->holdSlingshot = true;
  other->Death();
  StartAll();
  EXPECT_TRUE(level->holdSlingshot);
}

TEST_F(BirdStates, BirdWithoutStateObjectDoesNothingPerFrame) {
  auto* bird = MakeBird({0, 0});
  bird->stateType = BirdState::Launch;  // a copy's state value without a bound object
  StartAll();
  Frames(10, 0.1);
  // Had the Launch state been running, 1 s of frames would have raised launchTime to 1 and left a
  // gravity scale of about 0.33. The per-frame work hangs on the bound state object, not on
  // stateType.
  EXPECT_EQ(bird->launchTime, 0);
  EXPECT_EQ(bird->Rigidbody()->gravityScale(), 1);
}

}  // namespace
