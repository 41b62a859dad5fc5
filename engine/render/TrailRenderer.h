#pragma once
// A fading ribbon behind a moving object. After each frame's LateUpdate the object's position is
// added when it has moved at least minVertexDistance since the last point; points older than
// `time` seconds (game time) drop off. Width and colour run from the start values at the object
// to the end values at the oldest point.
//
// emitting off: no points are added, the trail is cleared and nothing is drawn; switched on
// again, a new trail starts from where the object is then (no streak across a jump).
//
// Prefab fields: "time", "startWidth", "endWidth", "startColor", "endColor",
// "minVertexDistance", "emitting", "sortingOrder".
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
  ENGINE_CLASS(TrailRenderer, "TrailRenderer")
 public:
  float time = 0.6f;
  float startWidth = 0.2f, endWidth = 0.0f;
  Color startColor = Color::white(), endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  bool emitting = true;

  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;
  void Clear() { points_.clear(); }

  void LateUpdate() override;
  void OnDisable() override { Clear(); }
  void Draw(DrawContext& ctx) override;
  bool CullBounds(Rect2D& out) const override;
  void Fields(FieldVisitor& v) override;

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  std::vector<Point> points_;  // oldest first
};

}  // namespace engine
