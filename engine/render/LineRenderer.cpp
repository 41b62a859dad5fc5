/*
 * Keeps a list of points and draws them as a ribbon whose width and colour blend along its length.
 * Culling and drawing both start from WorldPoints, so they agree on where the line lies.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Geometry.h"

ENGINE_REGISTER_CLASS(engine::LineRenderer);

namespace engine {
namespace {
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void LineRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("positions", positions);
  v("startWidth", startWidth);
  v("endWidth", endWidth);
  v("startColor", startColor);
  v("endColor", endColor);
  v("useWorldSpace", useWorldSpace);
  v("loop", loop);
}

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3{};
}

std::vector<Vector2> LineRenderer::WorldPoints() const {
  std::vector<Vector2> out;
  out.reserve(positions.size());
  for (auto& p : positions) out.push_back(useWorldSpace ? Vector2(p) : Vector2(transform()->TransformPoint(p)));
  return out;
}

bool LineRenderer::CullBounds(Rect2D& out) const {
  auto pts = WorldPoints();
  if (pts.empty()) return false;
  out = {pts[0], pts[0]};
  for (auto& p : pts) out.Encapsulate(p);
  // DrawRibbon widens a corner to at most twice the half width, so padding by the full larger
  // width covers the mitres too.
  float pad = std::max(startWidth, endWidth);
  out.min -= Vector2{pad, pad};
  out.max += Vector2{pad, pad};
  return true;
}

void LineRenderer::Draw(DrawContext& ctx) {
  auto pts = WorldPoints();
  if (pts.size() < 2) return;
  float total = 0;
  for (size_t i = 1; i < pts.size(); ++i) total += Vector2::Distance(pts[i - 1], pts[i]);
  std::vector<RibbonPoint> ribbon;
  ribbon.reserve(pts.size());
  float along = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i > 0) along += Vector2::Distance(pts[i - 1], pts[i]);
    // Blending follows distance, not index: for points at x = 0, 1 and 4 the middle one gets t =
    // 0.25. If all points coincide, t stays 0. The closing segment of a loop is not counted; it
    // blends from the end values back to the start values.
    float t = total > 0 ? along / total : 0;
    ribbon.push_back({pts[i], startWidth + (endWidth - startWidth) * t, Mix(startColor, endColor, t)});
  }
  DrawRibbon(ctx, ribbon, loop);
}

}  // namespace engine
