#pragma once
// A box: `size` (1 x 1) around `offset`, optionally rounded by `edgeRadius` (which adds to it).
// Prefab fields: those of Collider2D, "size", "edgeRadius".
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
  ENGINE_CLASS(BoxCollider2D, "BoxCollider2D")
 public:
  Vector2 size() const { return size_; }
  void setSize(Vector2 s);
  float edgeRadius() const { return edgeRadius_; }

  void Fields(FieldVisitor& v) override;

 protected:
  void BuildShapes(const ShapeFrame& frame) override;

 private:
  Vector2 size_{1, 1};
  float edgeRadius_ = 0;
};

}  // namespace engine
