/*
 * Works out a shape's rectangle on demand and moves a view centre so that the view stays within
 * it. Nothing is cached, so a moving object gives new bounds at each call.
 */
#include "engine/camera/CameraConfiner.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_REGISTER_CLASS(engine::CameraConfiner);

namespace engine {

ConfinerShape ConfinerShape::Rect(Vector2 mn, Vector2 mx) {
  ConfinerShape s;
  s.hasRect = true;
  // Corners may come in any order: (4, 0) and (1, 3) give min (1, 0) and max (4, 3).
  s.min = {std::min(mn.x, mx.x), std::min(mn.y, mx.y)};
  s.max = {std::max(mn.x, mx.x), std::max(mn.y, mx.y)};
  return s;
}

ConfinerShape ConfinerShape::Of(GameObject* go) {
  ConfinerShape s;
  s.object = go;
  return s;
}

ConfinerShape ConfinerShape::From(std::function<std::optional<Rect2D>()> fn) {
  ConfinerShape s;
  s.source = std::move(fn);
  return s;
}

std::optional<Rect2D> ConfinerShape::bounds() const {
  if (GameObject* go = object.get()) {
    if (CameraConfiner::objectBounds)
      if (auto b = CameraConfiner::objectBounds(*go)) return b;
    if (auto* sr = go->GetComponent<SpriteRenderer>(); sr && sr->sprite) return sr->bounds();
    // An object without bounds ends the search; the rectangle and the function are not tried.
    return std::nullopt;
  }
  if (hasRect) return Rect2D{min, max};
  if (source) return source();
  return std::nullopt;
}

void ConfinerShape::Fields(FieldVisitor& v) {
  v("object", object);
  v("hasRect", hasRect);
  v("min", min);
  v("max", max);
}

void CameraConfiner::Fields(FieldVisitor& v) { v("shape", shape); }

Vector2 CameraConfiner::Confine(const Rect2D& b, Vector2 c, float halfW, float halfH) {
  auto axis = [](float v, float lo, float hi, float half) {
    // From 0 to 10 with half 3, a centre of 9 becomes 7. From 0 to 4 it becomes 2, and clamp is
    // never given crossed limits.
    if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;  // the view is wider than the shape: centre it
    return std::clamp(v, lo + half, hi - half);
  };
  return {axis(c.x, b.min.x, b.max.x, halfW), axis(c.y, b.min.y, b.max.y, halfH)};
}

Vector2 CameraConfiner::Confine(Vector2 centre, float halfWidth, float halfHeight) const {
  auto b = bounds();
  return b ? Confine(*b, centre, halfWidth, halfHeight) : centre;
}

}  // namespace engine
