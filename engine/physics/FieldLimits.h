#pragma once
// The values a template may give a body, a collider or anything else that is stepped in time.
// Box2D ends the program on a negative damping, a negative friction takes its solver to NaN
// (every body's numbers with it), and its mass computation fails (an assertion too) for shapes
// far larger than, or far from their body by more than, anything a level holds. Such values are
// refused while the template is read (FieldVisitor::Refuse), naming the file and the field.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine::physics_limits {

// Metres: a level is about a hundred across.
inline constexpr float kMaxLength = 1000;

inline std::string Number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Damping, friction, restitution, density, a frame rate: finite and not negative.
inline void CheckNotNegative(FieldVisitor& v, const char* name, float value) {
  if (!std::isfinite(value) || value < 0) v.Refuse(name, "must be a number of 0 or more, not " + Number(value));
}

// A scale, a mass, a velocity: any sign, but a finite number.
inline void CheckFinite(FieldVisitor& v, const char* name, float value) {
  if (!std::isfinite(value)) v.Refuse(name, "must be a finite number, not " + Number(value));
}

inline bool LengthOk(float value) { return std::isfinite(value) && std::fabs(value) <= kMaxLength; }
inline std::string LengthRule() {
  return "must be within -" + Number(kMaxLength) + " and " + Number(kMaxLength) + " metres";
}

inline void CheckLength(FieldVisitor& v, const char* name, float value) {
  if (!LengthOk(value)) v.Refuse(name, LengthRule() + ", not " + Number(value));
}
inline void CheckLength(FieldVisitor& v, const char* name, Vector2 value) {
  if (!LengthOk(value.x) || !LengthOk(value.y))
    v.Refuse(name, LengthRule() + ", not [" + Number(value.x) + ", " + Number(value.y) + "]");
}
inline void CheckLengths(FieldVisitor& v, const char* name, const std::vector<Vector2>& points) {
  for (const Vector2& p : points)
    if (!LengthOk(p.x) || !LengthOk(p.y)) {
      v.Refuse(name, "every point " + LengthRule() + ", not [" + Number(p.x) + ", " + Number(p.y) + "]");
      return;
    }
}

}  // namespace engine::physics_limits
