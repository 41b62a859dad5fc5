#pragma once
// Inside the physics folder: Box2D asserts on polygons it can't use (fewer than three distinct
// corners once near points are welded, or no area), so shapes are checked before they are made.
#include <box2d/box2d.h>

#include <cmath>

namespace engine {

inline bool UsablePolygon(const b2Vec2* pts, int n) {
  if (n < 3 || n > b2_maxPolygonVertices) return false;
  const float weld = 0.5f * b2_linearSlop;
  int distinct = 0;
  for (int i = 0; i < n; ++i) {
    bool unique = true;
    for (int j = 0; j < i; ++j)
      if (b2DistanceSquared(pts[i], pts[j]) < weld * weld) unique = false;
    if (unique) ++distinct;
  }
  if (distinct < 3) return false;
  float area = 0;
  for (int i = 0; i < n; ++i) area += b2Cross(pts[i], pts[(i + 1) % n]);
  return std::fabs(area) * 0.5f > 1e-5f;
}

}  // namespace engine
