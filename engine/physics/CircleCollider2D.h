#pragma once
// A circle of `radius` (0.5) around `offset`. Under a non-uniform scale it takes the larger axis.
// Prefab fields: those of Collider2D, "radius".
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
  ENGINE_CLASS(CircleCollider2D, "CircleCollider2D")
 public:
  float radius() const { return radius_; }
  void setRadius(float r);

  void Fields(FieldVisitor& v) override;

 protected:
  void BuildShapes(const ShapeFrame& frame) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
