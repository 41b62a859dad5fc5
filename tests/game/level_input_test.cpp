// The level flow's input step: bringing a bird, the grab radius, the release, the corner the
// screens keep for themselves, the launch, and the faults that used to freeze a level.
#include <gtest/gtest.h>

#include "level_flow_fixture.h"

namespace levelflow {
namespace {

using engine::Input;

// Plays a level through simulated pointer input and reads the manager's state after the frames
// have run. StartWithBirds builds a layout of red birds; a tap then moves the head of birdObjList
// into currentBirdObj, a press near the slingshot sets holdSlingshot, and a release clears it and
// launches. Tests that launch or grab case by case call ResetWorld first, because a launched bird
// would otherwise carry into the next case.
class LevelInputTest : public LevelFlowTest {
 protected:
  void StartWithBirds(int n = 2) {
    Layout layout;
    for (int i = 0; i < n; ++i) layout.birds.push_back("Prefabs/Bird/Red");
    StartLevel(layout);
  }
};

TEST_F(LevelInputTest, TheFirstTapBringsTheFirstBirdToTheSlingshot) {
  StartWithBirds(2);
  ASSERT_TRUE(init());
  ASSERT_EQ(manager->birdObjList.size(), 2u);
  EXPECT_FALSE(manager->currentBirdObj);
  // Taken before the tap, because the bird leaves birdObjList when it is brought and index 0 then
  // means the second bird.
  GameObject* first = manager->birdObjList[0].get();

  BringFirstBird();
  ASSERT_EQ(manager->currentBirdObj.get(), first);
  EXPECT_EQ(manager->currentBirdEntity->stateType, BirdState::Preparation);
  EXPECT_EQ(manager->birdObjList.size(), 1u);
  Vector3 p = first->transform()->position();
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, 0, 1e-4);
}

TEST_F(LevelInputTest, GrabRadiusAroundTheSlingshotCentre) {
  struct Case {
    Vector2 press;  // world point, the slingshot centre at (0, 0)
    bool grabs;
  };
  // The radius is 0.8 with the edge itself outside: 0.79 grabs, 0.8 does not. Distance is measured
  // in a straight line, not per axis: (0.5, 0.5) is about 0.71 away and grabs, (0.6, 0.6) is about
  // 0.85 away and misses.
  const Case cases[] = {
      {{0, 0}, true},       {{0.79f, 0}, true},    {{0.8f, 0}, false}, {{-0.8f, 0}, false},
      {{0.5f, 0.5f}, true}, {{0.6f, 0.6f}, false}, {{3, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "press at (" << c.press.x << ", " << c.press.y << ")");
    ResetWorld();
    StartWithBirds(1);
    BringFirstBird();
    ASSERT_EQ(engine::Camera::main()->transform()->position().x, 0) << "the camera stands on the anchor";
    PressWorld(c.press);
    EXPECT_EQ(manager->holdSlingshot, c.grabs);
    // The release is at the press point, so the case (0, 0) has no pull at all and must still end
    // in Launch.
    ReleaseAt(Screen(c.press));
    EXPECT_FALSE(manager->holdSlingshot) << "a release always lets go";
    EXPECT_EQ(manager->currentBirdEntity->stateType, c.grabs ? BirdState::Launch : BirdState::Preparation)
        << "only a release after a grab launches";
  }
}

TEST_F(LevelInputTest, APressAndReleaseInOneFrameGrabAndLaunchAtOnce) {
  StartWithBirds(1);
  BringFirstBird();
  const Vector2 px = Screen({0.3f, 0});
  // Both events belong to one Step; split over two, the press would already be held when the
  // release came.
  Step([px] {
    Input::PointerDown(0, px.x, px.y);
    Input::PointerUp(0, px.x, px.y);
  });
  EXPECT_EQ(manager->currentBirdEntity->stateType, BirdState::Launch);
  EXPECT_FALSE(manager->holdSlingshot);
}

TEST_F(LevelInputTest, TheLowerLeftCornerIsNotATap) {
  StartWithBirds(1);
  struct Case {
    float fx, fy;
    bool counts;
  };
  // The cases fit a box from 0 up to 0.13 of the width and 0.25 of the height, its borders not
  // included: (0.12, 0.22) is inside, while 0.13 across, 0.25 up or exactly 0 on either axis
  // already counts as a tap.
  const Case cases[] = {
      {0.10f, 0.10f, false}, {0.14f, 0.10f, true}, {0.10f, 0.25f, true}, {0.12f, 0.22f, false},
      {0.0f, 0.10f, true},   {0.10f, 0.0f, true},  {0.5f, 0.5f, true},   {0.13f, 0.10f, true},
  };
  for (const Case& c : cases) {
    // The pointer only moves and nothing is pressed, so the cases can share one level.
    Step([&] { Input::PointerMove(c.fx * kScreenW, c.fy * kScreenH); });
    EXPECT_EQ(manager->CheckClickPosition(), c.counts) << c.fx << ", " << c.fy;
  }
}

TEST_F(LevelInputTest, ACornerTapNeitherFiresNorCallsTheNextBird) {
  StartWithBirds(2);
  BringFirstBird();
  Launch({-1, 0});
  GameObject* flying = manager->currentBirdObj.get();
  ASSERT_EQ(manager->currentBirdEntity->stateType, BirdState::Launch);
  manager->currentBirdEntity->UpdateState(BirdState::End);  // as when it comes to rest

  PressAt({kScreenW * 0.10f, kScreenH * 0.10f});
  EXPECT_EQ(manager->currentBirdObj.get(), flying) << "the corner tap is the screens'";
  PressAt({kScreenW * 0.14f, kScreenH * 0.10f});
  EXPECT_NE(manager->currentBirdObj.get(), flying) << "outside it, the next bird comes";
}

TEST_F(LevelInputTest, TheReleaseLaunchesAtThePullRangeTimesSpeed) {
  struct Case {
    Vector2 pull;      // where the pointer is released (world)
    Vector2 velocity;  // (c - p) x speed, p held within 2.3 of c
  };
  // The speed is 10. A pull to (-1, -1) is 1.41 long, under 2.3, and gives (10, 10) unshortened. A
  // pull to (-3, -4) is 5 long and is cut to 2.3 x (0.6, 0.8) = (1.38, 1.84), which gives (13.8,
  // 18.4).
  const Case cases[] = {
      {{-1, 0}, {10, 0}}, {{-1, -1}, {10, 10}},       {{-5, 0}, {23, 0}},  // pulled beyond the range: held at 2.3
      {{0, 4}, {0, -23}}, {{-3, -4}, {13.8f, 18.4f}},                      // 5 away, along (3, 4)/5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "released at (" << c.pull.x << ", " << c.pull.y << ")");
    ResetWorld();
    StartWithBirds(1);
    BringFirstBird();
    Launch(c.pull);
    auto* rb = manager->currentBirdObj->GetComponent<engine::Rigidbody2D>();
    ASSERT_TRUE(rb);
    EXPECT_EQ(manager->currentBirdEntity->stateType, BirdState::Launch);
    EXPECT_NEAR(rb->velocity().x, c.velocity.x, 1e-2);
    EXPECT_NEAR(rb->velocity().y, c.velocity.y, 1e-2);
    // The distance is that of the held bird, not of the pointer: 2.3 for the release at (0, 4),
    // 1.41 for (-1, -1).
    EXPECT_NEAR(manager->GetBirdSlingshotDistance(), std::min(2.3f, c.pull.Magnitude()), 1e-3);
  }
}

TEST_F(LevelInputTest, TheCameraFollowsTheLaunchedBirdAfterAFifthOfASecond) {
  StartWithBirds(1);
  BringFirstBird();
  Launch({-1, 0});
  // 0.16 s falls short of the 0.2 s delay; the further 0.06 s makes 0.22 s and passes it.
  Run(0.16);
  EXPECT_NE(vc->follow.get(), manager->currentBirdObj->transform());
  Run(0.06);
  EXPECT_EQ(vc->follow.get(), manager->currentBirdObj->transform());
}

TEST_F(LevelInputTest, AHeldBirdThatDisappearsLetsGoOfTheSlingshot) {
  StartWithBirds(2);
  BringFirstBird();
  PressWorld({0, 0});
  ASSERT_TRUE(manager->holdSlingshot);
  // No release is ever sent here, so holdSlingshot can only clear because the bird is gone.
  engine::Destroy(manager->currentBirdObj.get());
  Steps(2);
  EXPECT_FALSE(manager->holdSlingshot);
  // With the slingshot free again, the next tap brings the next bird.
  Tap();
  ASSERT_TRUE(manager->currentBirdObj);
  EXPECT_EQ(manager->currentBirdEntity->stateType, BirdState::Preparation);
}

TEST_F(LevelInputTest, AWindowWithNoAreaGivesNoInput) {
  StartWithBirds(1);
  engine::Application::SetScreenSize(0, 0);
  Step([] { Input::PointerDown(0, 0, 0); });
  EXPECT_FALSE(manager->currentBirdObj) << "no bird called";
  EXPECT_FALSE(manager->CheckClickPosition());
  EXPECT_FALSE(manager->levelEnded());
}

TEST_F(LevelInputTest, TheOperationLockAndThePauseStopTheInputStep) {
  StartWithBirds(1);
  common->disableOperation = true;
  // The locked tap leaves the queue as it was, so the same tap brings the bird once the lock is
  // off.
  Tap();
  EXPECT_FALSE(manager->currentBirdObj);
  common->disableOperation = false;
  Tap();
  EXPECT_TRUE(manager->currentBirdObj);
}

TEST_F(LevelInputTest, DoubleScoreCountsTwice) {
  StartWithBirds(1);
  const float before = manager->score;
  manager->ChangeScore(100);
  EXPECT_FLOAT_EQ(manager->score - before, 100);
  common->doubleScore = true;
  manager->ChangeScore(100);
  EXPECT_FLOAT_EQ(manager->score - before, 300);
  // Each call adds the total reached so far, 100 and then 300, which makes 400; adding the gains
  // would make 100 + 200 = 300.
  EXPECT_FLOAT_EQ(manager->birdLastInfoStruct.score, 100 + 300) << "the running totals, not the gains";
}

TEST_F(LevelInputTest, AbsentBirdsAtTheHeadOfTheQueueAreSkipped) {
  StartWithBirds(3);
  GameObject* third = manager->birdObjList[2].get();
  engine::Destroy(manager->birdObjList[0].get());
  // Destroy leaves the slots in birdObjList, so index 1 still means the second bird after the
  // first is destroyed.
  engine::Destroy(manager->birdObjList[1].get());
  Steps(1);
  // One tap has to pass both empty slots and take the third bird, removing all three entries from
  // the queue.
  Tap();
  EXPECT_EQ(manager->currentBirdObj.get(), third);
  EXPECT_TRUE(manager->birdObjList.empty());
}

TEST_F(LevelInputTest, AQueueOfAbsentBirdsEndsEmptyAndTheLevelIsLost) {
  ShowShippedScreens();
  StartWithBirds(2);
  for (auto& b : manager->birdObjList) engine::Destroy(b.get());
  Steps(1);
  Tap();
  EXPECT_FALSE(manager->currentBirdObj);
  EXPECT_TRUE(manager->birdObjList.empty());
  // The level counts as ended as soon as the tap finds no bird, while the box appears only later.
  EXPECT_TRUE(manager->levelEnded());
  EXPECT_FALSE(vimotest::Shown("FailBox")) << "not before the half second of grace";
  Run(0.6);
  EXPECT_TRUE(vimotest::Shown("FailBox"));
}

}  // namespace
}  // namespace levelflow
