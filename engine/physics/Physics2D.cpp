/*
 * Answers ray and overlap queries on the Box2D world. Each query syncs the world first, then Box2D
 * proposes fixtures, a Filter checks their layer, trigger flag and depth, and the accepted ones
 * are reduced to colliders, since one collider may own several fixtures. Overlap queries pair a
 * bounding box with an exact test run on each accepted fixture. Rays go through Cast, which looks
 * for colliders around the origin separately, because Box2D's ray cast doesn't report a solid
 * shape the ray starts in.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

namespace {

// Rays longer than this are cut: Box2D needs a finite segment.
constexpr float kLongestRay = 100000.0f;

struct Filter {
  uint32_t mask;
  float minDepth, maxDepth;

  // Returns the collider itself rather than a yes or no, so that callers needn't look it up again;
  // null means skip the fixture.
  Collider2D* Accept(const b2Fixture* f) const {
    Collider2D* c = ColliderOf(f);
    if (!c || !c->gameObject()) return nullptr;
    if (f->IsSensor() && !Physics2D::queriesHitTriggers) return nullptr;
    int layer = c->gameObject()->layer();
    if (((mask >> layer) & 1u) == 0) return nullptr;
    // With the default infinite limits the transform isn't read at all.
    if (minDepth > -Physics2D::kInfinity || maxDepth < Physics2D::kInfinity) {
      float z = c->transform()->position().z;
      if (z < minDepth || z > maxDepth) return nullptr;
    }
    return c;
  }
};

// Keeps the order in which colliders were first found.
void AddOnce(std::vector<Collider2D*>& out, Collider2D* c) {
  if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

// Fixtures whose fat boxes overlap `box`, narrowed by `test`.
template <class Test>
std::vector<Collider2D*> Overlaps(const b2AABB& box, const Filter& filter, Test test) {
  // Holds bare pointers to the filter and the test; QueryAABB finishes before this function
  // returns, so both outlive their use.
  struct Query final : b2QueryCallback {
    const Filter* filter;
    Test* test;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = filter->Accept(f);
      if (c && (*test)(f)) AddOnce(found, c);
      return true;
    }
  } q;
  q.filter = &filter;
  q.test = &test;
  PhysicsWorld::Get().b2world()->QueryAABB(&q, box);
  // found is a member, not a local of its own, so without the move it would be copied.
  return std::move(q.found);
}

// Colliders the ray starts inside of: met at distance 0, against the ray.
void StartInside(Vector2 origin, Vector2 dir, const Filter& filter, std::vector<RaycastHit2D>& hits) {
  if (!Physics2D::queriesStartInColliders) return;
  b2Vec2 o = ToB2(origin);
  b2AABB box;
  // A tiny box around the point for the broad phase; TestPoint then decides exactly.
  box.lowerBound = o - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = o + b2Vec2(1e-4f, 1e-4f);
  auto inside = Overlaps(box, filter, [&](b2Fixture* f) { return f->TestPoint(o); });
  for (Collider2D* c : inside) {
    RaycastHit2D h;
    h.collider = c;
    h.point = origin;
    h.normal = -dir;
    hits.push_back(h);
  }
}

std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, const Filter& filter, bool all) {
  PhysicsWorld::Get().Sync();
  std::vector<RaycastHit2D> hits;
  float len = direction.Magnitude();
  // Written as negations so that NaN is refused too, along with a zero direction and a negative
  // distance.
  if (!(len > 1e-12f) || !(distance >= 0)) return hits;
  Vector2 dir = direction / len;
  // The default distance is infinite and becomes kLongestRay here.
  float reach = std::min(distance, kLongestRay);
  StartInside(origin, dir, filter, hits);
  // Nothing can be nearer than a collider around the origin, so a single cast needs no ray.
  if (!all && !hits.empty()) {
    hits.resize(1);
    return hits;
  }
  if (reach > 0) {
    struct Ray final : b2RayCastCallback {
      const Filter* filter;
      bool all;
      float reach;
      std::vector<RaycastHit2D>* hits;
      RaycastHit2D best;
      float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = filter->Accept(f);
        if (!c) return -1;  // not this one: go on as if it weren't there
        RaycastHit2D h;
        h.collider = c;
        h.point = FromB2(point);
        h.normal = FromB2(normal);
        h.fraction = fraction;
        // dir has unit length, so a fraction of 0.25 on a reach of 10 is a distance of 2.5.
        h.distance = fraction * reach;
        if (!all) {
          // Box2D clips the ray to the returned fraction, so each later hit is no farther and the
          // last one stored is the nearest.
          best = h;
          return fraction;  // only nearer hits from now on
        }
        hits->push_back(h);
        // Leaves the ray at full length, so farther fixtures are still reported.
        return 1;
      }
    } ray;
    ray.filter = &filter;
    ray.all = all;
    ray.reach = reach;
    ray.hits = &hits;
    PhysicsWorld::Get().b2world()->RayCast(&ray, ToB2(origin), ToB2(origin + dir * reach));
    if (!all) {
      if (ray.best) hits.push_back(ray.best);
      return hits;
    }
  }
  // Nearest first, one hit per collider (its nearest fixture).
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
  // The sort has to come first: a collider met at fractions 0.2 and 0.5 keeps the 0.2 hit because
  // that one is seen first.
  std::vector<RaycastHit2D> unique;
  for (const RaycastHit2D& h : hits) {
    bool seen =
        std::any_of(unique.begin(), unique.end(), [&](const RaycastHit2D& u) { return u.collider == h.collider; });
    if (!seen) unique.push_back(h);
  }
  return unique;
}

}  // namespace

Vector2 Physics2D::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics2D::setGravity(Vector2 g) { PhysicsWorld::Get().setGravity(g); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask, float minDepth,
                                float maxDepth) {
  auto hits = Cast(origin, direction, distance, {layerMask, minDepth, maxDepth}, false);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                                                float minDepth, float maxDepth) {
  return Cast(origin, direction, distance, {layerMask, minDepth, maxDepth}, true);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, uint32_t layerMask, float minDepth, float maxDepth) {
  // Cast normalises the direction, so d serves as both direction and length: from (0,0) to (3,4)
  // the ray runs 5 along (0.6, 0.8). Equal ends meet nothing.
  Vector2 d = end - start;
  return Raycast(start, d, d.Magnitude(), layerMask, minDepth, maxDepth);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask, float minDepth,
                                                     float maxDepth) {
  PhysicsWorld::Get().Sync();
  // A zero radius is allowed; a negative one or NaN finds nothing.
  if (!(radius >= 0)) return {};
  b2CircleShape circle;
  circle.m_p = ToB2(point);
  circle.m_radius = radius;
  // The circle's centre is already in world coordinates, so its own transform must add nothing.
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  box.lowerBound = circle.m_p - b2Vec2(radius, radius);
  box.upperBound = circle.m_p + b2Vec2(radius, radius);
  return Overlaps(box, {layerMask, minDepth, maxDepth}, [&](b2Fixture* f) {
    // A shape such as a chain has several children; one overlapping child is enough.
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
      if (b2TestOverlap(&circle, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform())) return true;
    return false;
  });
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, uint32_t layerMask,
                                                  float minDepth, float maxDepth) {
  PhysicsWorld::Get().Sync();
  // Unlike the circle's radius, a zero size is refused: it would make a polygon without area.
  if (!(size.x > 0) || !(size.y > 0)) return {};
  b2PolygonShape shape;
  // SetAsBox takes half sizes and radians, so a size of (2, 1) is passed as 1 and 0.5.
  shape.SetAsBox(size.x * 0.5f, size.y * 0.5f, ToB2(point), angle * Mathf::Deg2Rad);
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  // Encloses the turned box, so it can be wider than size; the overlap test below removes the
  // extra candidates.
  shape.ComputeAABB(&box, identity, 0);
  return Overlaps(box, {layerMask, minDepth, maxDepth}, [&](b2Fixture* f) {
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
      if (b2TestOverlap(&shape, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform())) return true;
    return false;
  });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask, float minDepth, float maxDepth) {
  PhysicsWorld::Get().Sync();
  b2Vec2 p = ToB2(point);
  b2AABB box;
  box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
  return Overlaps(box, {layerMask, minDepth, maxDepth}, [&](b2Fixture* f) { return f->TestPoint(p); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask, float minDepth, float maxDepth) {
  // With several colliders at the point, this is the first one the broad phase reported, not one
  // chosen by depth.
  auto all = OverlapPointAll(point, layerMask, minDepth, maxDepth);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
