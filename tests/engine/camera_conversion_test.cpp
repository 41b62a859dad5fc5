// The main camera: which camera it is, and its screen <-> world conversions.
#include <gtest/gtest.h>

#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/render/StageCamera.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class CameraTest : public rendertest::RenderTest {};

struct ViewCase {
  int width, height;
  float size;
  Vector2 at;
};

TEST_F(CameraTest, ConversionsRoundTripAndMapTheCornersAtAnySizeAndAspect) {
  const ViewCase cases[] = {
      {1072, 603, 5, {0, 0}},   {1920, 1080, 7.5f, {12.5f, -3}}, {600, 800, 3, {-40, 2}},
      {1000, 1000, 10, {0, 0}}, {321, 97, 0.5f, {80, -80}},      {1920, 1080, 50, {1e3f, 1e3f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " size " << c.size);
    engine::RunState::ResetRun();
    Application::SetScreenSize(c.width, c.height);
    Camera* cam = MakeCamera(c.size, c.at);
    float aspect = static_cast<float>(c.width) / c.height;

    // The lower-left pixel corner is the view's lower-left world corner; the centre is the camera.
    Vector3 ll = cam->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(ll.x, c.at.x - c.size * aspect, 1e-3);
    EXPECT_NEAR(ll.y, c.at.y - c.size, 1e-3);
    EXPECT_NEAR(ll.z, 0, 1e-5);  // 10 in front of a camera at z = -10
    Vector3 mid = cam->WorldToScreenPoint({c.at.x, c.at.y, 0});
    EXPECT_NEAR(mid.x, c.width / 2.0f, 1e-2);
    EXPECT_NEAR(mid.y, c.height / 2.0f, 1e-2);
    EXPECT_NEAR(mid.z, 10, 1e-5);
    // y is up on screen too.
    EXPECT_GT(cam->WorldToScreenPoint({c.at.x, c.at.y + 1, 0}).y, mid.y);

    for (Vector3 s : {Vector3{0, 0, 10}, Vector3{13.25f, 501.5f, 10}, Vector3{c.width * 1.0f, c.height * 1.0f, 3},
                      Vector3{-50, 2000, 0}}) {
      Vector3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s));
      EXPECT_NEAR(back.x, s.x, 2e-3);
      EXPECT_NEAR(back.y, s.y, 2e-3);
      EXPECT_NEAR(back.z, s.z, 1e-4);
    }
    for (Vector3 w : {Vector3{c.at.x + 1.5f, c.at.y - 2.25f, 0}, Vector3{c.at.x - 30, c.at.y + 0.1f, 4}}) {
      Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w));
      EXPECT_NEAR(back.x, w.x, 1e-3);
      EXPECT_NEAR(back.y, w.y, 1e-3);
      EXPECT_NEAR(back.z, w.z, 1e-4);
    }
    Rect2D view = cam->viewRect();
    EXPECT_NEAR(view.size().x, 2 * c.size * aspect, 1e-3);
    EXPECT_NEAR(view.size().y, 2 * c.size, 1e-3);
  }
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraAndNeverAStageCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto* stageGo = GameObject::Create("Stage");
  stageGo->tag = "MainCamera";  // even tagged, a stage camera doesn't show the world
  stageGo->AddComponent<StageCamera>();
  EXPECT_EQ(Camera::main(), nullptr);

  auto* plain = GameObject::Create("Other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), plain);  // untagged, but the only one
  Camera* tagged = MakeCamera();
  EXPECT_EQ(Camera::main(), tagged);
  tagged->setEnabled(false);
  EXPECT_EQ(Camera::main(), plain);
  tagged->setEnabled(true);
  Destroy(tagged->gameObject());
  Frames(1);
  EXPECT_EQ(Camera::main(), plain);
}

TEST_F(CameraTest, StageCamerasSwitchTheirUiLayerAndAbsentOnesShowIt) {
  EXPECT_TRUE(StageCameras::normalVisible());
  EXPECT_TRUE(StageCameras::topVisible());

  auto* normal = GameObject::Create("StageCamera")->AddComponent<StageCamera>();
  auto* top = GameObject::Create("TopStageCamera")->AddComponent<StageCamera>();
  top->setLayer(StageCamera::Layer::Top);
  EXPECT_TRUE(StageCameras::normalVisible());
  EXPECT_TRUE(StageCameras::topVisible());

  normal->setEnabled(false);
  EXPECT_FALSE(StageCameras::normalVisible());
  EXPECT_TRUE(StageCameras::topVisible());
  top->gameObject()->SetActive(false);  // an inactive object counts as switched off
  EXPECT_FALSE(StageCameras::topVisible());

  normal->setEnabled(true);
  top->gameObject()->SetActive(true);
  EXPECT_TRUE(StageCameras::normalVisible());
  EXPECT_TRUE(StageCameras::topVisible());

  // A switched-off camera that goes with its scene leaves the layer shown in the next one.
  normal->setEnabled(false);
  Destroy(normal->gameObject());
  Frames(1);
  EXPECT_TRUE(StageCameras::normalVisible());
}

// The answer is kept between changes: each change below comes after the layers were asked for,
// and the next answer must follow it.
TEST_F(CameraTest, StageCameraAnswersFollowEveryChangeMadeAfterTheyWereAsked) {
  auto* parent = GameObject::Create("Stage");
  auto* normal = GameObject::Create("StageCamera")->AddComponent<StageCamera>();
  normal->transform()->SetParent(parent->transform());
  normal->setEnabled(false);
  ASSERT_FALSE(StageCameras::normalVisible());

  normal->setLayer(StageCamera::Layer::Top);  // the normal layer now has no camera at all
  EXPECT_TRUE(StageCameras::normalVisible());
  EXPECT_FALSE(StageCameras::topVisible());
  normal->setEnabled(true);
  EXPECT_TRUE(StageCameras::topVisible());
  parent->SetActive(false);  // switched off through its parent
  EXPECT_FALSE(StageCameras::topVisible());
  parent->SetActive(true);
  EXPECT_TRUE(StageCameras::topVisible());

  normal->setEnabled(false);
  ASSERT_FALSE(StageCameras::topVisible());
  Destroy(normal);  // the component alone goes, its object stays
  Frames(1);
  EXPECT_TRUE(StageCameras::topVisible());

  auto* late = GameObject::Create("Late")->AddComponent<StageCamera>();
  late->setEnabled(false);
  ASSERT_FALSE(StageCameras::normalVisible());
  World::Get().ResetForTests();  // frees every object without its callbacks
  EXPECT_TRUE(StageCameras::normalVisible());
}

}  // namespace
