/*
 * Keeps a closed outline, cuts it into convex pieces when they are first asked for, and turns each
 * piece into one Box2D polygon. The pieces stay cached in object space, so a rebuild for another
 * scale or offset reuses them. New points drop the cache.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/ShapeChecks.h"

ENGINE_REGISTER_CLASS(engine::PolygonCollider2D);

#include "engine/physics/FieldLimits.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::setPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  // Dropped before ShapeChanged, so that whatever it sets off cuts the new outline.
  piecesValid_ = false;
  ShapeChanged();
}

const std::vector<std::vector<Vector2>>& PolygonCollider2D::convexPieces() const {
  if (!piecesValid_) {
    pieces_ = DecomposeConvex(points_, b2_maxPolygonVertices);
    piecesValid_ = true;
  }
  return pieces_;
}

void PolygonCollider2D::BuildShapes(const ShapeFrame& frame) {
  const auto& pieces = convexPieces();
  // An outline without points quietly gives no shape; one with points but no pieces is reported.
  if (pieces.empty() && !points_.empty()) {
    Log::Error("PolygonCollider2D on " + (gameObject() ? gameObject()->Path() : std::string("?")) +
               ": the outline of " + std::to_string(points_.size()) +
               " points has no usable shape (it crosses itself or has no area)");
    return;
  }
  Vector2 o = offset();
  for (const auto& piece : pieces) {
    b2Vec2 pts[b2_maxPolygonVertices];
    int n = static_cast<int>(piece.size());
    if (n > b2_maxPolygonVertices) continue;
    // The offset is added before mapping: corner (0.5, 0.5) with offset (1, 0) enters Map as (1.5,
    // 0.5).
    for (int i = 0; i < n; ++i) pts[i] = ToB2(frame.Map(piece[i] + o));
    if (!UsablePolygon(pts, n)) continue;  // a sliver too thin at this scale
    b2PolygonShape shape;
    shape.Set(pts, n);
    AddShape(shape);
  }
}

void PolygonCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("points", points_);
  physics_limits::CheckLengths(v, "points", points_);
  // The visitor may have written points_ directly, past setPoints.
  piecesValid_ = false;
}

}  // namespace engine
