#pragma once
// A closed outline of `points` (either winding; shifted by `offset`). A concave outline is split
// into convex pieces of at most 8 corners; a self-crossing one gives no usable shape.
// Prefab fields: those of Collider2D, "points" (default: a unit square around the origin).
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
  ENGINE_CLASS(PolygonCollider2D, "PolygonCollider2D")
 public:
  PolygonCollider2D();

  const std::vector<Vector2>& points() const { return points_; }
  void setPoints(std::vector<Vector2> points);
  // The convex pieces the outline was split into (object space, before scale and offset).
  const std::vector<std::vector<Vector2>>& convexPieces() const;

  void Fields(FieldVisitor& v) override;

 protected:
  void BuildShapes(const ShapeFrame& frame) override;

 private:
  std::vector<Vector2> points_;
  mutable std::vector<std::vector<Vector2>> pieces_;
  mutable bool piecesValid_ = false;
};

}  // namespace engine
