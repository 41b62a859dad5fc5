/*
 * Turns a list of points into one Box2D edge shape per pair of neighbours, placed by the frame
 * that BuildShapes is handed.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/physics/B2Convert.h"

ENGINE_REGISTER_CLASS(engine::EdgeCollider2D);

#include "engine/physics/FieldLimits.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::setPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const ShapeFrame& frame) {
  Vector2 o = offset();
  // Written as i + 1 so that an empty list can't wrap the unsigned size.
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    b2Vec2 a = ToB2(frame.Map(points_[i] + o)), b = ToB2(frame.Map(points_[i + 1] + o));
    // Measured after mapping, so a small scale can make a segment too short to keep.
    if (b2Distance(a, b) < b2_linearSlop) continue;
    // Separate two-sided segments: a chain's edges would only collide from one side.
    b2EdgeShape edge;
    edge.SetTwoSided(a, b);
    edge.m_radius += edgeRadius_ * frame.MaxScale();
    AddShape(edge);
  }
}

void EdgeCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("points", points_);
  v("edgeRadius", edgeRadius_);
  physics_limits::CheckLengths(v, "points", points_);
  physics_limits::CheckLength(v, "edgeRadius", edgeRadius_);
}

}  // namespace engine
