/*
 * Keeps a list of timed positions behind a moving object and turns it into a ribbon. LateUpdate
 * ages out old points and adds new ones; Draw and CullBounds only read that list, and both add the
 * object's current position so that the ribbon reaches the object between points. Points are
 * appended with the current game time, so the list stays ordered from oldest to newest.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Geometry.h"

ENGINE_REGISTER_CLASS(engine::TrailRenderer);

namespace engine {

void TrailRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("time", time);
  v("startWidth", startWidth);
  v("endWidth", endWidth);
  v("startColor", startColor);
  v("endColor", endColor);
  v("minVertexDistance", minVertexDistance);
  v("emitting", emitting);
}

Vector3 TrailRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points_[static_cast<size_t>(index)].position : Vector3{};
}

void TrailRenderer::LateUpdate() {
  if (!emitting) {
    points_.clear();
    return;
  }
  double now = Time::timeAsDouble();
  // Birth times rise along the list, so the expired points form a prefix and the search can stop
  // at the first one still young enough. If all have expired the list empties, and the test below
  // then adds a point whatever the distance.
  auto firstKept = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born <= time; });
  points_.erase(points_.begin(), firstKept);
  Vector3 here = transform()->position();
  if (points_.empty() || Vector2::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

bool TrailRenderer::CullBounds(Rect2D& out) const {
  if (points_.empty()) return false;
  out = {points_[0].position, points_[0].position};
  for (auto& p : points_) out.Encapsulate(p.position);
  out.Encapsulate(transform()->position());
  // The points are centre positions, so the box grows by the larger width on each side to take in
  // the ribbon's thickness.
  float pad = std::max(startWidth, endWidth);
  out.min -= Vector2{pad, pad};
  out.max += Vector2{pad, pad};
  return true;
}

void TrailRenderer::Draw(DrawContext& ctx) {
  // The test on `time` also protects the division by it below.
  if (!emitting || points_.empty() || time <= 0) return;
  double now = Time::timeAsDouble();
  std::vector<RibbonPoint> ribbon;
  ribbon.reserve(points_.size() + 1);
  auto add = [&](Vector2 p, double age) {
    // The blend follows age, not place in the list: with time 0.6, a point 0.3 s old gets t = 0.5,
    // and widths 0.2 to 0 give 0.1 there.
    float t = std::clamp(static_cast<float>(age / time), 0.0f, 1.0f);  // 0 at the object, 1 at the tail
    Color c{startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
    ribbon.push_back({p, startWidth + (endWidth - startWidth) * t, c});
  };
  for (auto& p : points_) add(p.position, now - p.born);
  add(transform()->position(), 0);  // the head follows the object between points
  DrawRibbon(ctx, ribbon);
}

}  // namespace engine
