/*
 * Builds a triangle strip along a line of points and draws it in one SDL call. Each point kept
 * yields two vertices, offset to either side in world units and then mapped to pixels, so the
 * ribbon's width scales with the camera's zoom.
 */
#include "engine/render/Geometry.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {
// Adding 0.5 rounds to nearest: 0.5 becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }
}  // namespace

void DrawRibbon(DrawContext& ctx, const std::vector<RibbonPoint>& in, bool loop) {
  // Drop points that repeat the one before: they have no direction.
  std::vector<RibbonPoint> pts;
  pts.reserve(in.size() + 1);
  for (auto& p : in)
    if (pts.empty() || (p.position - pts.back().position).SqrMagnitude() > 1e-12f) pts.push_back(p);
  // Repeating the first point adds the closing segment.
  if (loop && pts.size() > 2) pts.push_back(pts.front());
  size_t n = pts.size();
  if (n < 2) return;

  std::vector<SDL_Vertex> verts;
  verts.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    Vector2 dirIn = i > 0 ? (pts[i].position - pts[i - 1].position).Normalized() : Vector2{};
    Vector2 dirOut = i + 1 < n ? (pts[i + 1].position - pts[i].position).Normalized() : Vector2{};
    // Both copies of the first point get the same two directions, so their corners coincide and
    // the seam closes.
    if (loop && n > 2 && (i == 0 || i == n - 1)) {
      dirIn = (pts[n - 1].position - pts[n - 2].position).Normalized();
      dirOut = (pts[1].position - pts[0].position).Normalized();
    }
    Vector2 normal;
    float scale = 1;
    if (i == 0 && !loop) {
      normal = Perp(dirOut);
    } else if (i == n - 1 && !loop) {
      normal = Perp(dirIn);
    } else {
      Vector2 a = Perp(dirIn), b = Perp(dirOut);
      normal = (a + b).Normalized();
      // When the line doubles straight back the two normals cancel out, so the incoming one is
      // used.
      if (normal.SqrMagnitude() < 1e-12f) normal = a;
      float c = Vector2::Dot(normal, a);
      // A right-angle bend gives c = 0.707 and a scale of 1.41, which keeps the edges parallel;
      // from a 120 degree turn on, the scale stays at 2.
      scale = c > 0.5f ? 1.0f / c : 2.0f;  // limit the mitre on sharp bends
    }
    float half = pts[i].width * 0.5f * scale;
    Vector2 l = ctx.ToPixel(pts[i].position + normal * half);
    Vector2 r = ctx.ToPixel(pts[i].position - normal * half);
    SDL_Color col{Channel(pts[i].color.r), Channel(pts[i].color.g), Channel(pts[i].color.b), Channel(pts[i].color.a)};
    verts.push_back({{l.x, l.y}, col, {0, 0}});
    verts.push_back({{r.x, r.y}, col, {0, 0}});
  }
  std::vector<int> idx;
  idx.reserve((n - 1) * 6);
  for (size_t i = 0; i + 1 < n; ++i) {
    int a = static_cast<int>(i * 2);
    // Two triangles per segment; the first uses vertices 0, 1, 2 and 1, 3, 2.
    idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  SDL_RenderGeometry(ctx.renderer, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

}  // namespace engine
