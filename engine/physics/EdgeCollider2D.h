#pragma once
// An open line through `points` (shifted by `offset`), solid from both sides, optionally
// thickened by `edgeRadius`. Gives no area, so no mass.
// Prefab fields: those of Collider2D, "points" (default: (-0.5, 0) to (0.5, 0)), "edgeRadius".
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
  ENGINE_CLASS(EdgeCollider2D, "EdgeCollider2D")
 public:
  EdgeCollider2D();

  const std::vector<Vector2>& points() const { return points_; }
  void setPoints(std::vector<Vector2> points);
  float edgeRadius() const { return edgeRadius_; }

  void Fields(FieldVisitor& v) override;

 protected:
  void BuildShapes(const ShapeFrame& frame) override;

 private:
  std::vector<Vector2> points_;
  float edgeRadius_ = 0;
};

}  // namespace engine
