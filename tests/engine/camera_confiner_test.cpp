// The virtual camera: following, lens size, and the confiner that keeps the view in its shape.
#include <gtest/gtest.h>

#include "engine/camera/CameraConfiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class VirtualCameraTest : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Application::SetScreenSize(1000, 500);  // aspect 2: a view of size s is 4s wide, 2s high
    // Two cameras on two objects: cam is the one that renders, vcam is the one the tests place.
    // The confiner sits beside vcam, yet its effect is read from cam through MainAt.
    cam = MakeCamera(5);
    auto* go = GameObject::Create("CM vcam");
    go->transform()->setPosition({0, 0, -10});
    vcam = go->AddComponent<VirtualCamera>();
    confiner = go->AddComponent<CameraConfiner>();
  }
  Vector3 MainAt() { return cam->transform()->position(); }
  Camera* cam = nullptr;
  VirtualCamera* vcam = nullptr;
  CameraConfiner* confiner = nullptr;
};

struct ConfineCase {
  const char* what;
  Vector2 wanted;
  float size;
  Vector2 expected;
};

TEST_F(VirtualCameraTest, TheViewStaysInsideTheShapeAndIsCentredWhereItIsLarger) {
  // Shape: x -20..20 (40 wide), y -5..15 (20 high).
  confiner->shape = ConfinerShape::Rect({-20, -5}, {20, 15});
  // At aspect 2 a view of size 2 reaches 4 to each side and 2 up and down, so its centre may lie
  // in x -16..16 and y -3..13, and {19, 14} becomes {16, 13}. Size 3 reaches 6 and 3, hence {-14,
  // -2}. A view larger than the shape takes the shape's middle: y (-5 + 15) / 2 = 5.
  const ConfineCase cases[] = {
      {"inside: unchanged", {1, 3}, 2, {1, 3}},
      {"past the right and top edges", {19, 14}, 2, {16, 13}},
      {"past the left and bottom edges", {-30, -9}, 3, {-14, -2}},
      {"larger than the shape both ways: centred", {7, 0}, 11, {0, 5}},  // 44 x 22 view
      {"exactly as high as the shape", {0, 100}, 10, {0, 5}},            // 40 x 20 view
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vcam->transform()->setPosition({c.wanted.x, c.wanted.y, -10});
    vcam->lens.orthographicSize = c.size;
    Frames(1);
    EXPECT_NEAR(MainAt().x, c.expected.x, 1e-4);
    EXPECT_NEAR(MainAt().y, c.expected.y, 1e-4);
    EXPECT_FLOAT_EQ(MainAt().z, -10);
    EXPECT_FLOAT_EQ(cam->orthographicSize, c.size);
    // The virtual camera itself keeps the place it was given.
    EXPECT_FLOAT_EQ(vcam->transform()->position().x, c.wanted.x);
  }
}

TEST_F(VirtualCameraTest, AClearedShapeFreesTheViewAndGivingItBackConfinesAgain) {
  confiner->shape = ConfinerShape::Rect({-10, -10}, {10, 10});
  vcam->lens.orthographicSize = 2;
  vcam->transform()->setPosition({30, 0, -10});
  Frames(1);
  EXPECT_NEAR(MainAt().x, 6, 1e-4);

  // A copy taken before the clear, since ClearShape empties the confiner's own. While cleared,
  // bounds() holds no value and the view goes where the virtual camera stands, x = 30.
  ConfinerShape saved = confiner->shape;
  confiner->ClearShape();
  EXPECT_FALSE(confiner->hasShape());
  EXPECT_FALSE(confiner->bounds().has_value());
  Frames(1);
  EXPECT_NEAR(MainAt().x, 30, 1e-4);

  confiner->shape = saved;
  confiner->InvalidateCache();
  Frames(1);
  EXPECT_NEAR(MainAt().x, 6, 1e-4);
}

TEST_F(VirtualCameraTest, AnObjectShapeFollowsItsBoundsAndIsGoneWithIt) {
  auto* boundary = GameObject::Create("virtualCameraBoundary");
  // Bounds come through a static hook shared by all confiners, so the test sets it back to null at
  // its end. It answers nullopt for other objects.
  CameraConfiner::objectBounds = [](GameObject& go) -> std::optional<Rect2D> {
    if (go.name != "virtualCameraBoundary") return std::nullopt;
    Vector3 p = go.transform()->position();
    // The expected x values take {20, 10} as half sizes: the shape spans -20..20, and less the
    // view's half width of 4 that leaves 16; with the object moved to x = 10 it is 30 - 4 = 26.
    return Rect2D::FromCenter(p, {20, 10});
  };
  confiner->shape = ConfinerShape::Of(boundary);
  vcam->lens.orthographicSize = 2;
  vcam->transform()->setPosition({100, 0, -10});
  Frames(1);
  EXPECT_NEAR(MainAt().x, 16, 1e-4);
  boundary->transform()->setPosition({10, 0, 0});  // read afresh every frame
  Frames(1);
  EXPECT_NEAR(MainAt().x, 26, 1e-4);

  Destroy(boundary);
  Frames(2);
  EXPECT_FALSE(confiner->bounds().has_value());
  EXPECT_NEAR(MainAt().x, 100, 1e-4);
  CameraConfiner::objectBounds = nullptr;
}

TEST_F(VirtualCameraTest, FollowsItsTargetUntilTheTargetIsClearedOrGone) {
  auto* bird = GameObject::Create("Bird");
  bird->transform()->setPosition({3, 4, 0});
  vcam->follow = bird->transform();
  vcam->lens.orthographicSize = 6;
  Frames(1);
  // x and y come from the target; z stays at the camera's own -10.
  EXPECT_EQ(vcam->transform()->position(), (Vector3{3, 4, -10}));
  EXPECT_EQ(MainAt(), (Vector3{3, 4, -10}));
  EXPECT_FLOAT_EQ(cam->orthographicSize, 6);

  bird->transform()->setPosition({5, 1, 0});
  Frames(1);
  EXPECT_EQ(MainAt(), (Vector3{5, 1, -10}));

  vcam->follow = nullptr;  // a drag takes over: the camera stands where it is
  bird->transform()->setPosition({9, 9, 0});
  Frames(1);
  EXPECT_EQ(MainAt(), (Vector3{5, 1, -10}));

  vcam->follow = bird->transform();
  Destroy(bird);
  // Destruction waits for the end of the first frame, so that frame still follows to {9, 9}. In
  // the second the target is gone, follow reads as null and the camera stays there.
  Frames(2);
  EXPECT_EQ(vcam->follow, nullptr);
  EXPECT_EQ(MainAt(), (Vector3{9, 9, -10}));
}

TEST_F(VirtualCameraTest, LoadsFromAScene) {
  UseTempAssets();
  WriteAsset("Scenes/Cam.json", R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"class": "Camera", "fields": {"orthographicSize": 5}}]},
    {"name": "Anchor", "transform": {"position": [40, -30, 0]}},
    {"name": "CM vcam", "transform": {"position": [0, 0, -10]},
     "components": [{"class": "VirtualCamera", "fields": {"follow": {"ref": "Anchor"}, "lens": {"orthographicSize": 4}}},
                    {"class": "CameraConfiner", "fields": {"shape": {"hasRect": true, "min": [-20, -10], "max": [20, 10]}}}]}
  ]})");
  engine::RunState::ResetRun();
  ASSERT_TRUE(World::Get().LoadSceneNow("Cam"));
  Frames(1);
  // Looked up afresh instead of through cam: the scene file brings its own main camera.
  Camera* main = Camera::main();
  ASSERT_NE(main, nullptr);
  EXPECT_NEAR(main->transform()->position().x, 12, 1e-4);  // 20 - 4 x 2
  // The anchor's y of -30 is held at the lower edge plus half the view's height: -10 + 4 = -6.
  EXPECT_NEAR(main->transform()->position().y, -6, 1e-4);
  EXPECT_FLOAT_EQ(main->orthographicSize, 4);
}

}  // namespace
