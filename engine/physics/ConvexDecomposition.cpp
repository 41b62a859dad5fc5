/*
 * Cuts an outline into convex pieces in stages: the points are cleaned, refused if they cross
 * themselves or enclose almost nothing, turned counter-clockwise, clipped into triangles, and the
 * triangles merged greedily. From the triangulation on, a piece is a list of indices into the
 * cleaned points, so shared edges are found by comparing integers, not coordinates. The convexity
 * test, the ear test and the edge matching all rely on counter-clockwise order, so the reversal
 * has to come before them.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b: positive when b lies left of o->a. For (0,0),
// (1,0), (0,1) it is 1*1 - 0*0 = 1.
double Cross(Vector2 o, Vector2 a, Vector2 b) {
  return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
}

// The sine of the turn at b, scaled by nothing: tells collinear corners apart at any size.
double TurnSine(Vector2 a, Vector2 b, Vector2 c) {
  double la = std::hypot(b.x - a.x, b.y - a.y), lc = std::hypot(c.x - b.x, c.y - b.y);
  // An edge without length has no direction; 0 reads as straight and avoids the division by zero.
  if (la <= 0 || lc <= 0) return 0;
  return Cross(a, b, c) / (la * lc);
}

// A sine this small is a turn of about 0.0006 degrees.
constexpr double kCollinear = 1e-5;

// Drops repeated points and corners that don't turn (straight or folding back on themselves).
std::vector<Vector2> Clean(const std::vector<Vector2>& in) {
  std::vector<Vector2> p;
  // Held against squared distances: points within 1e-5 of the last kept one count as repeats.
  const float eps2 = 1e-10f;
  for (Vector2 v : in)
    if (p.empty() || (v - p.back()).SqrMagnitude() > eps2) p.push_back(v);
  while (p.size() > 1 && (p.front() - p.back()).SqrMagnitude() <= eps2) p.pop_back();
  // Dropping a corner changes the turn at its neighbours, one of them already passed, so the
  // passes repeat until one drops nothing.
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3;) {
      size_t n = p.size();
      if (std::fabs(TurnSine(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) <= kCollinear) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
      } else {
        ++i;
      }
    }
  }
  if (p.size() < 3) p.clear();
  return p;
}

// Only a proper crossing counts: a touch or a collinear overlap makes a product zero and returns
// false.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool SelfCrossing(const std::vector<Vector2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

// Needs a, b, c counter-clockwise. A point on the border counts as inside, so it blocks an ear.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool Convex(const std::vector<Vector2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    if (TurnSine(p[(i + n - 1) % n], p[i], p[(i + 1) % n]) < -kCollinear) return false;
  return true;
}

using Piece = std::vector<int>;  // indices into the cleaned outline, counter-clockwise

// Needs at least three points. Each pass clips one corner and the last three form the final
// triangle, so five points give two ears plus one, three triangles.
std::vector<Piece> Triangulate(const std::vector<Vector2>& pts) {
  std::vector<int> ring(pts.size());
  std::iota(ring.begin(), ring.end(), 0);
  std::vector<Piece> tris;
  while (ring.size() > 3) {
    size_t m = ring.size();
    long ear = -1;
    for (size_t i = 0; i < m && ear < 0; ++i) {
      int a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
      if (Cross(pts[a], pts[b], pts[c]) <= 0) continue;  // a reflex corner is no ear
      bool empty = true;
      for (int j : ring) {
        if (j == a || j == b || j == c) continue;
        if (InTriangle(pts[j], pts[a], pts[b], pts[c])) {
          empty = false;
          break;
        }
      }
      if (empty) ear = static_cast<long>(i);
    }
    if (ear < 0) {
      // Rounding left no clean ear: take the sharpest convex corner so the loop ends.
      double best = -1e300;
      for (size_t i = 0; i < m; ++i) {
        // The cross product grows with edge length as well as with the turn, and the best may be
        // zero or negative.
        double t = Cross(pts[ring[(i + m - 1) % m]], pts[ring[i]], pts[ring[(i + 1) % m]]);
        if (t > best) {
          best = t;
          ear = static_cast<long>(i);
        }
      }
    }
    size_t i = static_cast<size_t>(ear);
    tris.push_back({ring[(i + m - 1) % m], ring[i], ring[(i + 1) % m]});
    ring.erase(ring.begin() + ear);
  }
  tris.push_back(ring);
  return tris;
}

std::vector<Vector2> PointsOf(const Piece& piece, const std::vector<Vector2>& pts) {
  std::vector<Vector2> out;
  out.reserve(piece.size());
  for (int i : piece) out.push_back(pts[i]);
  return out;
}

// Joins two pieces along the edge u->v of `a` (v->u in `b`), dropping corners made straight.
Piece Join(const Piece& a, size_t ia, const Piece& b, size_t ib, const std::vector<Vector2>& pts) {
  Piece out;
  size_t na = a.size(), nb = b.size();
  // With a = {0,1,2}, ia = 2 and b = {0,2,3}, ib = 0, the first loop gives 0,1,2 and the second
  // adds 3.
  for (size_t k = 0; k < na; ++k) out.push_back(a[(ia + 1 + k) % na]);  // v ... u
  for (size_t k = 2; k < nb; ++k) out.push_back(b[(ib + k) % nb]);      // after u ... before v
  for (size_t i = 0; i < out.size() && out.size() > 3;) {
    size_t n = out.size();
    if (std::fabs(TurnSine(pts[out[(i + n - 1) % n]], pts[out[i]], pts[out[(i + 1) % n]])) <= kCollinear)
      out.erase(out.begin() + static_cast<long>(i));
    else ++i;
  }
  return out;
}

// Both pieces run counter-clockwise, so a shared edge appears in opposite directions. ia and ib
// are written only when one is found.
bool SharedEdge(const Piece& a, const Piece& b, size_t& ia, size_t& ib) {
  for (size_t i = 0; i < a.size(); ++i) {
    int u = a[i], v = a[(i + 1) % a.size()];
    for (size_t j = 0; j < b.size(); ++j) {
      if (b[j] == v && b[(j + 1) % b.size()] == u) {
        ia = i;
        ib = j;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// Shoelace sum: the unit square's terms are 0, 1, 1, 0, and half of 2 gives 1.
float SignedArea(const std::vector<Vector2>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vector2 u = p[i], v = p[(i + 1) % p.size()];
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  return static_cast<float>(a * 0.5);
}

std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices) {
  maxVertices = std::max(3, maxVertices);
  std::vector<Vector2> pts = Clean(outline);
  if (pts.size() < 3 || SelfCrossing(pts)) return {};
  if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
  if (std::fabs(SignedArea(pts)) < 1e-9f) return {};
  if (Convex(pts) && static_cast<int>(pts.size()) <= maxVertices) return {pts};

  std::vector<Piece> pieces = Triangulate(pts);
  // Merge neighbours while the result stays convex and small enough (fewer, fatter pieces).
  bool merged = true;
  while (merged) {
    merged = false;
    // The search restarts after each merge, since the erase shifts indices and the grown piece may
    // now fit neighbours it was refused before.
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        size_t ia, ib;
        if (!SharedEdge(pieces[i], pieces[j], ia, ib)) continue;
        Piece joined = Join(pieces[i], ia, pieces[j], ib, pts);
        // The size is checked after Join has dropped straight corners, so only the corners that
        // remain count against the limit.
        if (static_cast<int>(joined.size()) > maxVertices || !Convex(PointsOf(joined, pts))) continue;
        pieces[i] = std::move(joined);
        // j is greater than i, so erasing it leaves pieces[i] in place.
        pieces.erase(pieces.begin() + static_cast<long>(j));
        merged = true;
      }
    }
  }
  std::vector<std::vector<Vector2>> out;
  for (const Piece& piece : pieces) {
    std::vector<Vector2> p = PointsOf(piece, pts);
    // Drops flat triangles that no merge absorbed.
    if (SignedArea(p) > 0) out.push_back(std::move(p));
  }
  return out;
}

}  // namespace engine
