#pragma once
// An axis-aligned box in world units: what a collider covers (its `bounds()`).
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  // In x and y (2D bounds ignore depth).
  constexpr bool Contains(Vector2 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y;
  }
  // Grows the box to take in `p`.
  void Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }
};

}  // namespace engine
