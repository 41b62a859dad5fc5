#pragma once
// Splits a simple polygon outline (either winding, no self-crossings) into convex pieces of at
// most `maxVertices` corners, each counter-clockwise: ear clipping, then merging neighbouring
// pieces while they stay convex. Repeated and collinear points are dropped first. A degenerate
// outline (fewer than three distinct corners, no area) gives no pieces.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices = 8);

// Signed area: positive for a counter-clockwise outline.
float SignedArea(const std::vector<Vector2>& outline);

}  // namespace engine
