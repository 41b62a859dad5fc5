#pragma once
// Keeps a virtual camera's view inside a 2D shape's bounding rectangle. Put it on the virtual
// camera's object. Along each axis the view is clamped so that it stays inside the rectangle;
// where the view is larger than the rectangle it is centred on it. Without a shape the view is
// free.
//
// The shape is a value that can be saved, cleared and given back:
//   ConfinerShape saved = confiner->shape;  confiner->ClearShape();  ...  confiner->shape = saved;
// It is a plain rectangle, an object whose bounds are read each frame (through
// CameraConfiner::objectBounds, which the program points at the physics colliders; by default
// a sprite renderer's bounds), or any function that gives a rectangle.
//
// Prefab fields: "shape": {"object": {"ref": "..."} | null, "hasRect": bool, "min": [x, y], "max": [x, y]}.
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Rect2D.h"

namespace engine {

struct ConfinerShape {
  Ref<GameObject> object;  // bounds read from this object (when present)
  bool hasRect = false;    // else this rectangle, when set
  Vector2 min, max;
  std::function<std::optional<Rect2D>()> source;  // else this function (not saved in prefabs)

  static ConfinerShape Rect(Vector2 mn, Vector2 mx);
  static ConfinerShape Rect(const Rect2D& r) { return Rect(r.min, r.max); }
  static ConfinerShape Of(GameObject* go);
  static ConfinerShape From(std::function<std::optional<Rect2D>()> fn);

  // The rectangle now; none for an empty shape or an object that is gone or has no bounds.
  std::optional<Rect2D> bounds() const;
  bool empty() const { return !object && !hasRect && !source; }
  void Fields(FieldVisitor& v);
};

class CameraConfiner final : public Component {
  ENGINE_CLASS(CameraConfiner, "CameraConfiner")
 public:
  ConfinerShape shape;

  bool hasShape() const { return !shape.empty(); }
  void ClearShape() { shape = {}; }
  std::optional<Rect2D> bounds() const { return shape.bounds(); }
  // The shape's bounds are read every frame: nothing is cached, so this does nothing.
  void InvalidateCache() {}

  // The view centre that keeps a view of half-size (halfWidth, halfHeight) around `centre`
  // inside the shape (unchanged without a shape).
  Vector2 Confine(Vector2 centre, float halfWidth, float halfHeight) const;
  static Vector2 Confine(const Rect2D& bounds, Vector2 centre, float halfWidth, float halfHeight);

  // How an object's bounds are found. Set by the program (a collider's bounds); when unset or
  // when it gives none, the object's sprite renderer bounds are used.
  static inline std::function<std::optional<Rect2D>(GameObject&)> objectBounds;

  void Fields(FieldVisitor& v) override;
};

}  // namespace engine
