#pragma once
// An axis-aligned rectangle in world units (min and max corners), used for views, sprite bounds
// and the camera's confining shape.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Rect2D {
  Vector2 min, max;
  constexpr Rect2D() = default;
  constexpr Rect2D(Vector2 mn, Vector2 mx) : min(mn), max(mx) {}
  static Rect2D FromCenter(Vector2 c, Vector2 halfSize) { return {c - halfSize, c + halfSize}; }
  Vector2 center() const { return (min + max) * 0.5f; }
  Vector2 size() const { return max - min; }
  bool Overlaps(const Rect2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  void Encapsulate(Vector2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  bool operator==(const Rect2D&) const = default;
};

}  // namespace engine
