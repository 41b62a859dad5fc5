#pragma once
// Inside the physics folder: conversions between our types and Box2D's.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The collider a fixture belongs to (null once it is being dropped without events).
inline Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Degrees in [0, 360), as Transform::rotation() reads.
inline float Degrees360(float radians) {
  float d = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f) d = 0;
  return d;
}

// The same pose within float noise (a round trip through a parent's space, degrees and back).
inline bool SamePose(Vector2 p, float degrees, const b2Vec2& bp, float bodyRadians) {
  auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-5f * (1.0f + std::fabs(b)); };
  if (!near(p.x, bp.x) || !near(p.y, bp.y)) return false;
  float diff = std::fabs(Degrees360(degrees * Mathf::Deg2Rad) - Degrees360(bodyRadians));
  return std::min(diff, 360.0f - diff) < 1e-3f;
}

}  // namespace engine
