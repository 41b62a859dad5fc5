// Ray casts and overlap queries: masks, depth, disabled colliders, triggers, and the scene as
// code left it in this frame.
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/physics_fixture.h"

using namespace engine;

namespace {

// The tests below rely on the box positions set here, so changing the spacing changes their
// expected distances and counts.
class PhysicsQueries : public testsupport::PhysicsTest {
 protected:
  // Static unit boxes centred at (x, 0), one per layer 8, 9, 10, at depth z = x.
  void ThreeBoxes() {
    // Centres land at x = 2, 4 and 6, so the left faces are at 1.5, 3.5 and 5.5 with a gap of one
    // unit between neighbours. Depth grows with x, which lets a minimum depth drop the nearer
    // boxes.
    for (int i = 0; i < 3; ++i) {
      GameObject* go = GameObject::Create("Box" + std::to_string(i));
      go->setLayer(8 + i);
      go->transform()->setPosition({2.0f * (i + 1), 0, 2.0f * (i + 1)});
      boxes[i] = go->AddComponent<BoxCollider2D>();
    }
  }
  // Null until ThreeBoxes() runs, so a test must call it before using an index.
  BoxCollider2D* boxes[3] = {};
};

struct RayCase {
  const char* name;
  uint32_t mask;
  float distance;
  int disabled;  // index of a box to disable, or -1
  int expected;  // index of the box hit, or -1
  // The default admits any depth, so a case names this value just when it tests depth.
  float minDepth = -Physics2D::kInfinity;
};
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

// The parameter interface is mixed in separately because the base fixture is not parameterised
// itself.
class PhysicsRaycast : public PhysicsQueries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(PhysicsRaycast, MeetsTheNearestColliderThatCounts) {
  const RayCase& c = GetParam();
  ThreeBoxes();
  if (c.disabled >= 0) boxes[c.disabled]->setEnabled(false);
  // The direction has length 2 on purpose. Distance is still expected in world units: the first
  // box is met at 1.5, not 0.75.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, c.distance, c.mask, c.minDepth);
  if (c.expected < 0) {
    EXPECT_FALSE(hit);
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, boxes[c.expected]);
  // Left face of the expected box: index 1 gives 2 * 2 - 0.5 = 3.5, and with a ray length of 10
  // the fraction is 0.35.
  float face = 2.0f * (c.expected + 1) - 0.5f;
  EXPECT_NEAR(hit.point.x, face, 0.02f);
  EXPECT_NEAR(hit.distance, face, 0.02f);
  EXPECT_NEAR(hit.fraction, face / c.distance, 0.01f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_EQ(hit.rigidbody(), nullptr);
  EXPECT_EQ(hit.transform(), boxes[c.expected]->transform());
}

// TooShort ends at 1.4, just before the first face at 1.5. DepthRange starts at 3, so the box at
// depth 2 is passed over and the one at depth 4 is hit.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsRaycast,
                         ::testing::Values(RayCase{"AllLayers", Physics2D::kAllLayers, 10, -1, 0},
                                           RayCase{"MaskSkipsTheFirst", (1u << 9) | (1u << 10), 10, -1, 1},
                                           RayCase{"OneLayerOnly", 1u << 10, 10, -1, 2},
                                           RayCase{"DisabledColliderIsNotMet", (1u << 9) | (1u << 10), 10, 1, 2},
                                           RayCase{"TooShort", Physics2D::kAllLayers, 1.4f, -1, -1},
                                           RayCase{"NoLayer", 1u << 3, 10, -1, -1},
                                           RayCase{"DepthRange", Physics2D::kAllLayers, 10, -1, 1, 3.0f}),
                         [](const ::testing::TestParamInfo<RayCase>& i) { return std::string(i.param.name); });

TEST_F(PhysicsQueries, RaycastAllIsSortedAndFiltersByLayerAndDepth) {
  ThreeBoxes();
  // A ray probe looking left for colliders of one named layer, deep enough.
  Layers::LoadFromText(R"({"layers": ["Default", "", "", "", "", "", "", "", "", "PlantBullet"]})", "test");
  // The name sits at index 9 of the list, so boxes 1 and 2 now share that layer while box 0 stays
  // on 8.
  boxes[2]->gameObject()->setLayer(9);
  // Coming from the right, the faces are met at distances 1.5, 3.5 and 5.5, the reverse of
  // creation order, so the order checked below follows distance.
  auto all = Physics2D::RaycastAll({8, 0}, {-1, 0}, 10, Physics2D::kAllLayers);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, boxes[2]);
  EXPECT_EQ(all[1].collider, boxes[1]);
  EXPECT_EQ(all[2].collider, boxes[0]);
  EXPECT_LT(all[0].distance, all[1].distance);

  uint32_t plant = Layers::GetMask({"PlantBullet"});
  EXPECT_EQ(Physics2D::RaycastAll({8, 0}, {-1, 0}, 10, plant).size(), 2u);
  // Of the two boxes on the layer, depth 6 passes a minimum of 5 and depth 4 does not.
  EXPECT_EQ(Physics2D::RaycastAll({8, 0}, {-1, 0}, 10, plant, 5.0f).size(), 1u);
  EXPECT_EQ(Physics2D::RaycastAll({8, 0}, {-1, 0}, 10, plant, 10.0f).size(), 0u);
  EXPECT_EQ(Physics2D::RaycastAll({8, 0}, {0, 0}, 10).size(), 0u) << "no direction, no ray";
}

TEST_F(PhysicsQueries, TriggersAreMetOnlyWhenAsked) {
  ThreeBoxes();
  boxes[0]->setIsTrigger(true);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, Physics2D::kAllLayers).collider, boxes[1]);
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
  // This is a shared setting rather than an argument, so the same ray and point queries now give a
  // different answer.
  Physics2D::queriesHitTriggers = true;
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, Physics2D::kAllLayers).collider, boxes[0]);
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), boxes[0]);
}

TEST_F(PhysicsQueries, ARayStartingInsideAColliderMeetsItAtOnce) {
  ThreeBoxes();
  // Box 0 spans 1.5 to 2.5, so the ray begins inside it. The hit then reports the start point
  // itself, distance 0 and a normal facing back along the ray.
  RaycastHit2D hit = Physics2D::Raycast({2.2f, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, boxes[0]);
  EXPECT_EQ(hit.distance, 0);
  EXPECT_EQ(hit.point, Vector2(2.2f, 0));
  EXPECT_EQ(hit.normal, Vector2(-1, 0));
  auto all = Physics2D::RaycastAll({2.2f, 0}, {1, 0}, 10);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, boxes[0]);

  // With this off, the box around the start point is skipped and the ray goes on to the next one.
  Physics2D::queriesStartInColliders = false;
  EXPECT_EQ(Physics2D::Raycast({2.2f, 0}, {1, 0}, 10).collider, boxes[1]);
}

TEST_F(PhysicsQueries, OverlapsFindEveryColliderInTheAreaOnce) {
  ThreeBoxes();
  GameObject* body = Ball({0, 2.4f}, 0.5f, RigidbodyType2D::Static);
  // A second collider on the same object counts as a separate result. The circle of radius 2
  // misses it, while radius 4 finds both of these and boxes 0 and 1, giving 4; box 2 begins at
  // 5.5.
  auto* second = body->AddComponent<CircleCollider2D>();
  second->setOffset({0, 0.2f});
  auto near = Physics2D::OverlapCircleAll({0, 0}, 2.0f);
  EXPECT_EQ(near.size(), 2u);  // the first box (edge at 1.5) and the ball (edge at 1.9), not the others
  EXPECT_NE(std::find(near.begin(), near.end(), boxes[0]), near.end());
  EXPECT_NE(std::find(near.begin(), near.end(), body->GetComponent<CircleCollider2D>()), near.end());
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 4.0f).size(), 4u);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 4.0f, 1u << 9).size(), 1u);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 4.0f, Physics2D::kAllLayers, 3.0f).size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({20, 20}, 4.0f).empty());
  // Unrotated, the area runs from x = 2.4 to 5.6 and just touches the outer boxes, which end at
  // 2.5 and begin at 5.5. Turned by 90 degrees it is 0.5 wide and stays within the middle box's
  // width.
  EXPECT_EQ(Physics2D::OverlapBoxAll({4, 0}, {3.2f, 0.5f}, 0).size(), 3u);
  EXPECT_EQ(Physics2D::OverlapBoxAll({4, 0}, {3.2f, 0.5f}, 90).size(), 1u);
  EXPECT_EQ(Physics2D::OverlapPoint({4.4f, 0.4f}), boxes[1]);
  EXPECT_EQ(Physics2D::OverlapPoint({4.6f, 0.4f}), nullptr);
  EXPECT_TRUE(boxes[1]->OverlapPoint({4.4f, 0.4f}));
}

TEST_F(PhysicsQueries, QueriesSeeWhatCodeMovedInThisFrame) {
  ThreeBoxes();
  // No simulation step runs between the move and the rays, so the queries themselves must pick up
  // the new position.
  boxes[0]->transform()->setPosition({2, 5, 2});
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider, boxes[1]);
  EXPECT_EQ(Physics2D::Raycast({0, 5}, {1, 0}, 10).collider, boxes[0]);
  boxes[1]->setEnabled(false);
  // A height of 3 centred on y = 0 puts the top at 1.5, where the downward ray must land.
  boxes[2]->setSize({1, 3});
  RaycastHit2D hit = Physics2D::Raycast({6, 10}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 1.5f, 0.01f);
}

TEST_F(PhysicsQueries, AConcavePolygonHasItsNotchAndEdgesAreThin) {
  GameObject* go = GameObject::Create("L");
  auto* poly = go->AddComponent<PolygonCollider2D>();
  // An L: 3 wide, 3 tall, arms 1 thick; clockwise on purpose.
  poly->setPoints({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}});
  EXPECT_GE(poly->convexPieces().size(), 2u);
  EXPECT_FALSE(Physics2D::OverlapPoint({2, 2})) << "the notch is empty";
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 2.5f}), poly);
  EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0.5f}), poly);
  // At x = 2 a hull closed over the notch would stop the ray at y = 2. Reaching y = 1 shows that
  // it passes through to the lower arm.
  RaycastHit2D down = Physics2D::Raycast({2, 5}, {0, -1});
  ASSERT_TRUE(down);
  EXPECT_NEAR(down.point.y, 1.0f, 0.02f);
  Bounds b = poly->bounds();
  EXPECT_NEAR(b.min().x, 0, 1e-4f);
  EXPECT_NEAR(b.max().y, 3, 1e-4f);

  GameObject* line = GameObject::Create("Ground line");
  auto* edge = line->AddComponent<EdgeCollider2D>();
  edge->setPoints({{-10, -5}, {0, -6}, {10, -5}});
  // Starting at y = -3 keeps the L above the ray, which falls to the lowest point of the line at
  // (0, -6).
  RaycastHit2D hit = Physics2D::Raycast({0, -3}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, edge);
  EXPECT_NEAR(hit.point.y, -6, 0.02f);
  EXPECT_NEAR(edge->bounds().size().x, 20, 1e-4f);
}

TEST_F(PhysicsQueries, ASelfCrossingOutlineIsReportedWithTheObjectPath) {
  GameObject* go = GameObject::Create("Bow");
  go->AddComponent<PolygonCollider2D>()->setPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
  // The point lies inside the left lobe, so a miss shows that the rejected outline leaves no
  // partial shape behind.
  EXPECT_FALSE(Physics2D::OverlapPoint({0.2f, 0.5f}));
  EXPECT_TRUE(Logged(LogLevel::Error, "PolygonCollider2D on Bow"));
}

}  // namespace
