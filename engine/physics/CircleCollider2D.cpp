/*
 * Builds a circle as one Box2D shape in the body's frame, or no shape at all when its scaled
 * radius is below b2_linearSlop.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/physics/B2Convert.h"

ENGINE_REGISTER_CLASS(engine::CircleCollider2D);

#include "engine/physics/FieldLimits.h"

namespace engine {

void CircleCollider2D::setRadius(float r) {
  radius_ = std::max(0.0f, r);
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(const ShapeFrame& frame) {
  // Radius 0.5 under scale (2, -3) gives 1.5, as MaxScale ignores sign.
  float r = radius_ * frame.MaxScale();
  if (r < b2_linearSlop) return;
  b2CircleShape circle;
  circle.m_p = ToB2(frame.Map(offset()));
  circle.m_radius = r;
  AddShape(circle);
}

void CircleCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("radius", radius_);
  physics_limits::CheckLength(v, "radius", radius_);
}

}  // namespace engine
