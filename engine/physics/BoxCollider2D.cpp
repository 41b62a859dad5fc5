/*
 * Builds a box as one Box2D polygon in the body's frame from its size, offset and edge radius, and
 * queues a rebuild when the size is set.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/ShapeChecks.h"

ENGINE_REGISTER_CLASS(engine::BoxCollider2D);

#include "engine/physics/FieldLimits.h"

namespace engine {

void BoxCollider2D::setSize(Vector2 s) {
  size_ = s;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(const ShapeFrame& frame) {
  Vector2 h = size_ * 0.5f, o = offset();
  b2Vec2 corners[4] = {ToB2(frame.Map({o.x - h.x, o.y - h.y})), ToB2(frame.Map({o.x + h.x, o.y - h.y})),
                       ToB2(frame.Map({o.x + h.x, o.y + h.y})), ToB2(frame.Map({o.x - h.x, o.y + h.y}))};
  if (!UsablePolygon(corners, 4)) return;  // too thin to collide with
  b2PolygonShape box;
  box.Set(corners, 4);
  // Added to Box2D's own polygon skin, which bounds() subtracts again: edgeRadius 0.1 under scale
  // (2, -3) adds 0.3.
  box.m_radius += edgeRadius_ * frame.MaxScale();
  AddShape(box);
}

void BoxCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("size", size_);
  v("edgeRadius", edgeRadius_);
  physics_limits::CheckLength(v, "size", size_);
  physics_limits::CheckLength(v, "edgeRadius", edgeRadius_);
}

}  // namespace engine
