// The level camera: where a press drags the view, the bounds of a drag, the zoom limits, and the
// locks around a bird's arrival and a held slingshot.
#include <gtest/gtest.h>

#include "Scripts/Game/GameManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UIRoot.h"
#include "level_flow_fixture.h"

namespace levelflow {
namespace {

using engine::Input;

class LevelCameraTest : public LevelFlowTest {
 protected:
  static constexpr Vector2 kCentre{-7, -3.5f};
  void StartWithBird() {
    Layout layout;
    layout.birds = {"Prefabs/Bird/Red", "Prefabs/Bird/Red"};
    layout.center = kCentre;  // in the lower-left corner of the view, away from every press below
    StartLevel(layout);
    BringFirstBird();
    Run(0.6);  // the drag lock of the bird's arrival has passed
  }
  float CamX() const { return vc->transform()->position().x; }
  float CamY() const { return vc->transform()->position().y; }
  // Presses at (fx, fy) of the screen, then drags 10 pixels to the right with the button held.
  void DragFrom(float fx, float fy, float dx = 10, float dy = 0) {
    const float x = fx * kScreenW, y = fy * kScreenH;
    PressAt({x, y});
    Step([=] { Input::PointerMove(x + dx, y + dy); });
    ReleaseAt({x + dx, y + dy});
  }
};

TEST_F(LevelCameraTest, OnlyTheMiddleOfTheScreenDrags) {
  struct Case {
    float fx, fy;
    bool drags;
  };
  const Case cases[] = {
      {0.5f, 0.5f, true},  {0.7f, 0.8f, true},  {0.5f, 0.9f, false},  {0.5f, 0.1f, false},
      {0.9f, 0.5f, false}, {0.85f, 0.2f, true}, {0.5f, 0.18f, false}, {0.5f, 0.87f, false},
  };
  StartWithBird();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "press at " << c.fx << ", " << c.fy);
    vc->transform()->setPosition({0, 0, -10});
    vc->follow = nullptr;
    DragFrom(c.fx, c.fy);
    // 10 pixels to the right are 1 unit of "Mouse X"; the view moves 0.4 units against it.
    EXPECT_NEAR(CamX(), c.drags ? -0.4f : 0.0f, 1e-4);
    ASSERT_FALSE(manager->holdSlingshot) << "these presses are away from the slingshot";
  }
}

// A quick click (or a tap) moves the pointer and presses in one frame: its way to the press is
// not a drag, and the speech bubble's buttons stay where the press found them. What moves after
// the press, with the button held, drags as ever.
TEST_F(LevelCameraTest, ThePointersWayToAPressInTheSameFrameIsNoDrag) {
  StartWithBird();
  ASSERT_TRUE(vc->follow);
  const float x = 0.5f * kScreenW, y = 0.5f * kScreenH;
  MoveTo({x - 300, y + 100});
  const float x0 = CamX(), y0 = CamY();
  Step([=] {
    Input::PointerMove(x, y);
    Input::PointerDown(0, x, y);
  });
  EXPECT_NEAR(CamX(), x0, 1e-4);
  EXPECT_NEAR(CamY(), y0, 1e-4);
  EXPECT_FALSE(vc->follow) << "the press takes the view off its target, as a drag does";
  Step([=] { Input::PointerMove(x + 10, y); });
  EXPECT_NEAR(CamX(), x0 - 0.4f, 1e-4) << "held, it drags";
  ReleaseAt({x + 10, y});
}

TEST_F(LevelCameraTest, ADragStopsTheFollowingAndMovesAgainstThePointer) {
  StartWithBird();
  ASSERT_TRUE(vc->follow);
  DragFrom(0.7f, 0.6f, 0, -20);  // 20 pixels down: "Mouse Y" -2
  EXPECT_FALSE(vc->follow);
  EXPECT_NEAR(CamY(), 0.8f, 1e-4);
  EXPECT_FLOAT_EQ(vc->transform()->position().z, -10);
}

TEST_F(LevelCameraTest, NoDragWhileTheSlingshotIsHeldOrTheBirdFlies) {
  StartWithBird();
  PressWorld(kCentre);
  ASSERT_TRUE(manager->holdSlingshot);
  const Vector2 px = Screen(kCentre);
  Step([px] { Input::PointerMove(px.x - 30, px.y); });
  EXPECT_NEAR(CamX(), 0, 1e-4);
  ReleaseAt({px.x - 30, px.y});
  ASSERT_EQ(manager->currentBirdEntity->stateType, BirdState::Launch);
  vc->follow = nullptr;
  const float before = CamX();
  DragFrom(0.7f, 0.6f);
  EXPECT_FLOAT_EQ(CamX(), before) << "nor while the bird is in flight";
}

TEST_F(LevelCameraTest, ADragStaysWithinTheBoundsLessTheMargins) {
  StartWithBird();  // bounds from (-20, -10) to (20, 10)
  vc->follow = nullptr;
  struct Case {
    float mouseX, mouseY;
    float x, y;
  };
  const Case cases[] = {
      {-100, 0, 13, 0},                   // far to the right: 20 - 7
      {100, 0, -13, 0}, {0, -100, 0, 5},  // 10 - 5
      {0, 100, 0, -5},  {-1, 0.5f, 0.4f, -0.2f},
  };
  for (const Case& c : cases) {
    vc->transform()->setPosition({0, 0, -10});
    camera->CameraMove(c.mouseX, c.mouseY);
    EXPECT_NEAR(CamX(), c.x, 1e-4) << c.mouseX << ", " << c.mouseY;
    EXPECT_NEAR(CamY(), c.y, 1e-4) << c.mouseX << ", " << c.mouseY;
  }
  confiner->ClearShape();
  vc->transform()->setPosition({0, 0, -10});
  camera->CameraMove(-100, 0);
  EXPECT_NEAR(CamX(), 40, 1e-3) << "without a shape nothing holds the view";
}

TEST_F(LevelCameraTest, TheWheelZoomsWithinTheLimits) {
  StartWithBird();
  struct Case {
    float size;
    float notches;  // each 0.1 of "Mouse ScrollWheel"; with 0.02 s frames a step of notches / 5
    float expected;
  };
  const Case cases[] = {
      {3, 2.5f, 3},       // would be 2.5
      {9.9f, -2.5f, 10},  // would be 10.4
      {5, 5, 4},
      {5, -5, 6},
  };
  for (const Case& c : cases) {
    vc->lens.orthographicSize = c.size;
    Step([&] { Input::Wheel(c.notches); });
    EXPECT_NEAR(vc->lens.orthographicSize, c.expected, 1e-4) << c.size << " by " << c.notches;
  }
  camera->disabledFOV = true;
  vc->lens.orthographicSize = 5;
  Step([] { Input::Wheel(5); });
  EXPECT_FLOAT_EQ(vc->lens.orthographicSize, 5) << "the zoom lock";
}

// The wheel over a scrollable list (the prop list) scrolls that list, and the world stays as it was;
// beside the list it zooms again.
TEST_F(LevelCameraTest, TheWheelOverAScrollableListDoesNotZoom) {
  StartWithBird();
  auto list = std::make_shared<engine::ui::GList>();
  list->SetOverflow(engine::ui::Overflow::Scroll);
  list->SetSize(100, 100);
  // Centred on the pixel (900, 400) from the lower left.
  list->SetPosition(engine::ui::UIRoot::Instance().PointerToRoot({900, 400}) - Vector2(50, 50));
  engine::ui::UIRoot::Instance().AddChild(list);
  vc->lens.orthographicSize = 5;
  Step([] {
    Input::PointerMove(900, 400);
    Input::Wheel(5);
  });
  EXPECT_TRUE(engine::ui::UIRoot::Instance().WheelTakenThisFrame());
  EXPECT_FLOAT_EQ(vc->lens.orthographicSize, 5) << "the list took the wheel";
  Step([] {
    Input::PointerMove(600, 400);
    Input::Wheel(5);
  });
  EXPECT_NEAR(vc->lens.orthographicSize, 4, 1e-4) << "beside the list the wheel zooms";
  engine::ui::UIRoot::Instance().RemoveChild(list, true);
}

TEST_F(LevelCameraTest, TheDragIsLockedForHalfASecondAfterABirdComes) {
  StartWithBird();
  Launch({-8, -3.5f});
  Run(0.3);  // the camera has taken up the flight
  manager->currentBirdEntity->UpdateState(BirdState::End);
  Tap();  // the next bird: the camera goes back to the anchor
  ASSERT_EQ(manager->currentBirdEntity->stateType, BirdState::Preparation);
  EXPECT_TRUE(camera->disabledDrag);
  EXPECT_EQ(vc->follow.get(), init()->virtualCameraCenterPosition.get());
  Run(0.3);
  DragFrom(0.7f, 0.6f);
  EXPECT_EQ(vc->follow.get(), init()->virtualCameraCenterPosition.get()) << "a drag within 0.5 s does nothing";
  Run(0.2);
  EXPECT_FALSE(camera->disabledDrag);
  DragFrom(0.7f, 0.6f);
  EXPECT_FALSE(vc->follow);
}

TEST_F(LevelCameraTest, ThePauseStopsDragAndZoom) {
  StartWithBird();
  auto* gm = GameObject::Create("GameManager")->AddComponent<Game::GameManager>();
  gm->paused = true;
  const float size = vc->lens.orthographicSize;
  DragFrom(0.7f, 0.6f);
  Step([] { Input::Wheel(5); });
  EXPECT_TRUE(vc->follow);
  EXPECT_FLOAT_EQ(vc->lens.orthographicSize, size);
  EXPECT_EQ(manager->currentBirdEntity->stateType, BirdState::Preparation);
}

}  // namespace
}  // namespace levelflow
