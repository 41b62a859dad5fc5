// Splitting outlines into the convex pieces Box2D needs.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/ConvexDecomposition.h"

using namespace engine;

namespace {

// Corners start at (r, 0) and run counter-clockwise in equal steps, 30 degrees apart for n = 12.
std::vector<Vector2> Regular(int n, float r) {
  std::vector<Vector2> p;
  for (int i = 0; i < n; ++i) {
    float a = 2 * Mathf::PI * i / n;
    p.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return p;
}

struct OutlineCase {
  const char* name;
  std::vector<Vector2> outline;
  // Both ends are inclusive. A range leaves the splitter free to cut differently, as long as the
  // pieces stay valid.
  size_t minPieces, maxPieces;  // 0, 0: nothing usable
};
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class PhysicsDecomposition : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(PhysicsDecomposition, PiecesAreConvexSmallCounterClockwiseAndCoverTheOutline) {
  const OutlineCase& c = GetParam();
  // Eight is the corner limit per piece, checked again below. The twelve-corner outline is already
  // convex but must still be cut: one diagonal adds two corners, and 14 can be shared as 7 and 7.
  auto pieces = DecomposeConvex(c.outline, 8);
  if (c.maxPieces == 0) {
    EXPECT_TRUE(pieces.empty());
    return;
  }
  EXPECT_GE(pieces.size(), c.minPieces);
  EXPECT_LE(pieces.size(), c.maxPieces);
  float total = 0;
  for (const auto& p : pieces) {
    ASSERT_GE(p.size(), 3u);
    ASSERT_LE(p.size(), 8u);
    float area = SignedArea(p);
    EXPECT_GT(area, 0) << "counter-clockwise";
    total += area;
    for (size_t i = 0; i < p.size(); ++i) {
      Vector2 a = p[i], b = p[(i + 1) % p.size()], d = p[(i + 2) % p.size()];
      // Cross product of the two edges meeting at b, positive for a left turn: (1, 0) then (0, 1)
      // gives 1. The small negative tolerance lets straight corners and rounding through.
      float turn = (b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x);
      EXPECT_GE(turn, -1e-5f) << "convex at corner " << i;
    }
  }
  // The pieces tile the outline: same area, so no gaps and no overlaps.
  EXPECT_NEAR(total, std::fabs(SignedArea(c.outline)), 1e-3f * std::fabs(SignedArea(c.outline)));
}

// The clockwise square has a negative signed area, which is why the test compares magnitudes. The
// comb needs at least three pieces because no convex piece can reach into two teeth tops. The bow
// tie's two lobes wind in opposite directions, so its signed area cancels to 0.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsDecomposition,
    ::testing::Values(
        OutlineCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        OutlineCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
        OutlineCase{"RepeatedAndStraightPoints", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, 1},
        OutlineCase{"LShape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 2, 2},
        OutlineCase{"TwelveCorners", Regular(12, 2), 2, 3},
        OutlineCase{"Star",
                    {{0, 3},
                     {0.7f, 1},
                     {3, 1},
                     {1.2f, -0.4f},
                     {2, -3},
                     {0, -1.2f},
                     {-2, -3},
                     {-1.2f, -0.4f},
                     {-3, 1},
                     {-0.7f, 1}},
                    3,
                    8},
        OutlineCase{"Comb",
                    {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
                    3,
                    7},
        OutlineCase{"Collinear", {{0, 0}, {1, 0}, {2, 0}}, 0, 0}, OutlineCase{"TwoPoints", {{0, 0}, {1, 1}}, 0, 0},
        OutlineCase{"BowTie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0, 0}),
    [](const ::testing::TestParamInfo<OutlineCase>& i) { return std::string(i.param.name); });

}  // namespace
