#include "engine/render/QuadClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Output pixels a rotated quad is given on every side before it counts as off the output: the
// rotation rounds its bounding box outwards and filters across its edges.
constexpr float kRotatedMargin = 2.0f;

// One axis of an unrotated quad: the destination span [d0, d0 + dw) shows source pixels
// [s0, s0 + sw), reversed when `flipped`. Keeps the source pixels that reach [0, limit), one more
// on each cut side, and moves the destination with them. False when none reaches.
bool ClipAxis(int& s0, int& sw, float& d0, float& dw, float limit, bool flipped) {
  float v0 = std::max(d0, 0.0f), v1 = std::min(d0 + dw, limit);
  if (!(v1 > v0)) return false;
  if (v0 == d0 && v1 == d0 + dw) return true;
  const float k = dw / static_cast<float>(sw);  // output pixels per source pixel
  // Shrunk, the quad costs SDL no more than the output pixels it covers: it is left whole, so
  // that its sampling (which steps over several source pixels an output pixel) stays the same.
  if (k < 1) return true;
  // Source pixels counted from the destination's start (its left or top edge).
  int first = static_cast<int>(std::floor((v0 - d0) / k)) - 1;
  int last = static_cast<int>(std::ceil((v1 - d0) / k)) + 1;
  first = std::max(first, 0);
  last = std::min(last, sw);
  if (last <= first) return false;
  int n = last - first;
  // Counted from the destination's start, the source runs backwards when flipped.
  s0 = flipped ? s0 + sw - last : s0 + first;
  sw = n;
  d0 += static_cast<float>(first) * k;
  dw = static_cast<float>(n) * k;
  return true;
}

bool RotatedMayShow(const DrawQuad& q, float width, float height) {
  // Whatever the angle, the quad lies within the circle about its pivot through its farthest
  // corner: wholly inside the output or wholly beside it, that decides without turning it.
  {
    const float fx = std::max(q.centre.x, q.dst.w - q.centre.x), fy = std::max(q.centre.y, q.dst.h - q.centre.y);
    const float r = std::sqrt(fx * fx + fy * fy) + kRotatedMargin;
    const float px = q.dst.x + q.centre.x, py = q.dst.y + q.centre.y;
    if (px - r >= 0 && py - r >= 0 && px + r <= width && py + r <= height) return true;
    if (px + r < 0 || py + r < 0 || px - r > width || py - r > height) return false;
  }
  const float rad = q.angle * 3.14159265358979f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const float px = q.dst.x + q.centre.x, py = q.dst.y + q.centre.y;
  // The quad's corners on the screen (SDL turns clockwise on the screen, y down).
  float cx[4], cy[4];
  const float lx[4] = {-q.centre.x, q.dst.w - q.centre.x, q.dst.w - q.centre.x, -q.centre.x};
  const float ly[4] = {-q.centre.y, -q.centre.y, q.dst.h - q.centre.y, q.dst.h - q.centre.y};
  for (int i = 0; i < 4; ++i) {
    cx[i] = px + lx[i] * c - ly[i] * s;
    cy[i] = py + lx[i] * s + ly[i] * c;
  }
  // The output's axes.
  const float m = kRotatedMargin;
  const float x0 = -m, x1 = width + m, y0 = -m, y1 = height + m;
  if (*std::max_element(cx, cx + 4) < x0 || *std::min_element(cx, cx + 4) > x1) return false;
  if (*std::max_element(cy, cy + 4) < y0 || *std::min_element(cy, cy + 4) > y1) return false;
  // The quad's own axes: the output's corners, in the quad's frame, against its extent.
  const float ox[4] = {x0, x1, x1, x0}, oy[4] = {y0, y0, y1, y1};
  float u[4], v[4];
  for (int i = 0; i < 4; ++i) {
    float dx = ox[i] - px, dy = oy[i] - py;
    u[i] = dx * c + dy * s;
    v[i] = -dx * s + dy * c;
  }
  if (*std::max_element(u, u + 4) < -q.centre.x || *std::min_element(u, u + 4) > q.dst.w - q.centre.x) return false;
  if (*std::max_element(v, v + 4) < -q.centre.y || *std::min_element(v, v + 4) > q.dst.h - q.centre.y) return false;
  return true;
}

}  // namespace

bool ClipQuad(DrawQuad& q, int width, int height) {
  if (q.src.w <= 0 || q.src.h <= 0 || !(q.dst.w > 0) || !(q.dst.h > 0)) return true;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  if (std::fmod(q.angle, 360.0f) != 0.0f) return RotatedMayShow(q, w, h);
  SDL_Rect src = q.src;
  SDL_FRect dst = q.dst;
  if (!ClipAxis(src.x, src.w, dst.x, dst.w, w, (q.flip & SDL_FLIP_HORIZONTAL) != 0)) return false;
  if (!ClipAxis(src.y, src.h, dst.y, dst.h, h, (q.flip & SDL_FLIP_VERTICAL) != 0)) return false;
  // The pivot stays where it was on the screen (it turns nothing at angle 0, but SDL reads it).
  q.centre.x += q.dst.x - dst.x;
  q.centre.y += q.dst.y - dst.y;
  q.src = src;
  q.dst = dst;
  return true;
}

}  // namespace engine
