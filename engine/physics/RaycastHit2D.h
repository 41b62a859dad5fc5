#pragma once
// What a ray cast meets. Reads as false when nothing was hit.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;       // where the ray meets the collider's surface (the origin when it starts inside)
  Vector2 normal;      // the surface normal there (against the ray when it starts inside)
  float distance = 0;  // from the origin, in units
  float fraction = 0;  // distance / the ray's length

  explicit operator bool() const { return collider != nullptr; }
  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
};

}  // namespace engine
