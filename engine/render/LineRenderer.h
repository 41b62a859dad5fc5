#pragma once
// A line through points: width and colour run from the first point's start values to the last
// point's end values along the line's length. Points are in world units unless useWorldSpace is
// off (then they are local to the object's transform).
//
// Prefab fields: "positions", "startWidth", "endWidth", "startColor", "endColor",
// "useWorldSpace", "loop", "sortingOrder"; the component's "enabled" shows or hides it.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
  ENGINE_CLASS(LineRenderer, "LineRenderer")
 public:
  std::vector<Vector3> positions;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::white(), endColor = Color::white();
  bool useWorldSpace = true;
  bool loop = false;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void setPositionCount(int n) { positions.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
  // Index outside 0..count-1: ignored (get gives the origin).
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& ps) { positions = ps; }
  // Both ends at once.
  void setWidth(float w) { startWidth = endWidth = w; }
  void setColor(Color c) { startColor = endColor = c; }

  void Draw(DrawContext& ctx) override;
  bool CullBounds(Rect2D& out) const override;
  void Fields(FieldVisitor& v) override;

 private:
  std::vector<Vector2> WorldPoints() const;
};

}  // namespace engine
