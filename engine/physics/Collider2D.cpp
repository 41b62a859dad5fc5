/*
 * Keeps a collider's Box2D fixtures in step with its transform, settings and body. Enabling it or
 * changing its shape marks it dirty with PhysicsWorld; Build then stores the body and frame before
 * the subclass makes its shapes, which AddShape turns into fixtures. Later, SyncOwnBody (static
 * body of its own) and CheckRelativePose (part of a rigid body) use the transform's change count
 * to skip unchanged colliders. Detach leaves the simulation with contacts ending normally, while
 * ForgetPhysics drops the links without exit events.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/FieldLimits.h"

namespace engine {

// ---------------------------------------------------------------- frames

Vector2 Collider2D::ShapeFrame::Map(Vector2 p) const {
  // Scale comes before rotation: with origin (1, 0), a quarter turn and scale (2, 1), point (1, 0)
  // becomes (2, 0), then (0, 2), and lands at (1, 2).
  float x = p.x * scale.x, y = p.y * scale.y;
  if (angle == 0) return {origin.x + x, origin.y + y};
  float c = std::cos(angle), s = std::sin(angle);
  return {origin.x + c * x - s * y, origin.y + s * x + c * y};
}

float Collider2D::ShapeFrame::MaxScale() const { return std::max(std::fabs(scale.x), std::fabs(scale.y)); }

bool Collider2D::ShapeFrame::Near(const ShapeFrame& o) const {
  // The remainder takes the short way round, so angles of 359 and 1 degrees differ by 2 degrees,
  // not 358.
  float da = std::remainder(angle - o.angle, 2 * Mathf::PI);
  return std::fabs(origin.x - o.origin.x) < 1e-4f && std::fabs(origin.y - o.origin.y) < 1e-4f &&
         std::fabs(da) < 1e-4f && std::fabs(scale.x - o.scale.x) < 1e-5f && std::fabs(scale.y - o.scale.y) < 1e-5f;
}

Collider2D::ShapeFrame Collider2D::FrameFor(const Rigidbody2D* rb) const {
  Transform* t = transform();
  ShapeFrame f;
  Vector3 s = t->lossyScale();
  f.scale = {s.x, s.y};
  // Here the body's origin and angle are this object's own, so only the scale goes into the frame.
  if (!rb || rb->gameObject() == gameObject() || !rb->body_) return f;
  // On a child of the body's object: where this object sits in the body's frame.
  Vector3 p = t->position();
  b2Vec2 bp = rb->body_->GetPosition();
  float ba = rb->body_->GetAngle();
  // Turning by the negative angle undoes the body's rotation: for a body at (1, 0) turned 90
  // degrees, a child at (1, 2) gets origin (2, 0).
  float c = std::cos(-ba), sn = std::sin(-ba);
  float dx = p.x - bp.x, dy = p.y - bp.y;
  f.origin = {c * dx - sn * dy, sn * dx + c * dy};
  f.angle = std::remainder(t->rotation() * Mathf::Deg2Rad - ba, 2 * Mathf::PI);
  return f;
}

Rigidbody2D* Collider2D::NearestBody() const {
  for (Transform* t = transform(); t; t = t->parent()) {
    for (auto& comp : t->gameObject()->components()) {
      auto* r = dynamic_cast<Rigidbody2D*>(comp.get());
      // Being disabled does not rule a body out, so its colliders stay with it instead of going to
      // one further up or turning static.
      if (r && !r->destroyed()) return r;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------- life in the simulation

Collider2D::~Collider2D() {
  if (registered_ || body_ || dirtyQueued_ || rigidbody_) ForgetPhysics(true);
  PhysicsWorld::Get().contacts_->Freed(this);
}

void Collider2D::OnEnable() {
  registered_ = true;
  PhysicsWorld::Get().MarkDirty(this);
}

void Collider2D::OnDisable() {
  registered_ = false;
  PhysicsWorld& pw = PhysicsWorld::Get();
  pw.RemoveDirty(this);
  // Contacts that end here are real exits, not provisional ones, because this is not a rebuild.
  Detach(false);
  pw.contacts_->EndProvisional(this);  // a pair kept open over a rebuild ends now
}

void Collider2D::ForgetPhysics(bool quietly) {
  PhysicsWorld& pw = PhysicsWorld::Get();
  pw.RemoveDirty(this);
  if (quietly) {
    pw.contacts_->Forget(this);
    // Must come before the fixtures are destroyed: Box2D reports their ending contacts during
    // destruction, and EndContact ignores a fixture whose collider is null. The pairs are already
    // forgotten by then.
    for (b2Fixture* f : fixtures_) f->GetUserData().pointer = 0;
    if (body_ && !ownsBody_) {
      for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    }
    if (rigidbody_) {
      auto& list = rigidbody_->attached_;
      list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    if (ownsBody_ && body_) pw.DestroyBodyQuietly(body_);
  }
  if (ownsBody_) pw.RemoveStandalone(this);
  // Without `quietly` only these pointers are dropped; no fixture or body is destroyed by this
  // method.
  fixtures_.clear();
  body_ = nullptr;
  ownsBody_ = false;
  rigidbody_ = nullptr;
  registered_ = false;
}

void Collider2D::DestroyFixtures(bool rebuilding) {
  if (fixtures_.empty()) return;
  PhysicsWorld::RebuildScope scope(rebuilding);
  for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  fixtures_.clear();
}

void Collider2D::Detach(bool rebuilding) {
  PhysicsWorld& pw = PhysicsWorld::Get();
  DestroyFixtures(rebuilding);
  if (ownsBody_ && body_) {
    PhysicsWorld::RebuildScope scope(rebuilding);
    pw.world_->DestroyBody(body_);
    pw.RemoveStandalone(this);
  }
  if (rigidbody_) {
    Rigidbody2D* rb = rigidbody_;
    // Cleared first, so this collider already reads as unattached while the rigid body's Detach
    // runs.
    rigidbody_ = nullptr;
    rb->Detach(this);
  }
  body_ = nullptr;
  ownsBody_ = false;
}

void Collider2D::Build(b2Body* body, const ShapeFrame& frame) {
  // Has to be set before BuildShapes, since AddShape creates its fixtures on body_.
  body_ = body;
  builtFrame_ = frame;
  // Marks the current transform state as handled, so the sync checks return early until it changes
  // again.
  seenCount_ = transform()->changeCount();
  BuildShapes(frame);
  if (body->GetType() == b2_staticBody) PhysicsWorld::Get().WakeAround(body);
  else body->SetAwake(true);
}

void Collider2D::AddShape(const b2Shape& shape) {
  b2FixtureDef def;
  // CreateFixture clones the shape, so the subclass may pass a local one.
  def.shape = &shape;
  def.density = density_;
  def.friction = friction_;
  def.restitution = bounciness_;
  def.isSensor = isTrigger_;
  def.filter = ContactTracker::FilterFor(gameObject()->layer());
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixtures_.push_back(body_->CreateFixture(&def));
}

void Collider2D::SyncOwnBody() {
  Transform* t = transform();
  uint64_t cc = t->changeCount();
  if (cc == seenCount_) return;
  seenCount_ = cc;
  Vector3 p = t->position();
  float deg = t->rotation();
  // A change within float noise does not teleport the body.
  if (!SamePose({p.x, p.y}, deg, body_->GetPosition(), body_->GetAngle()))
    PhysicsWorld::Get().Teleport(body_, {p.x, p.y}, deg * Mathf::Deg2Rad);
  Vector3 s = t->lossyScale();
  // Moved under a rigid body (SetParent), or rescaled: build again.
  if (s.x != builtFrame_.scale.x || s.y != builtFrame_.scale.y || NearestBody()) PhysicsWorld::Get().MarkDirty(this);
}

void Collider2D::CheckRelativePose() {
  uint64_t cc = transform()->changeCount();
  if (cc == seenCount_) return;
  seenCount_ = cc;
  // FrameFor measures against the Box2D body's pose. If the body and this object have both shifted
  // by (5, 0), the frame is unchanged and the fixtures stay.
  if (NearestBody() != rigidbody_ || !FrameFor(rigidbody_).Near(builtFrame_)) PhysicsWorld::Get().MarkDirty(this);
}

void Collider2D::ShapeChanged() {
  // An unregistered collider needs no mark, because OnEnable queues it anyway.
  if (registered_) PhysicsWorld::Get().MarkDirty(this);
}

// ---------------------------------------------------------------- settings

void Collider2D::setIsTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  for (b2Fixture* f : fixtures_) f->SetSensor(on);
  if (!body_) return;
  // A static collider can't be woken itself: wake what sleeps on it or in it instead.
  if (body_->GetType() == b2_staticBody) PhysicsWorld::Get().WakeAround(body_);
  else body_->SetAwake(true);
}

void Collider2D::setOffset(Vector2 o) {
  offset_ = o;
  ShapeChanged();
}

void Collider2D::setDensity(float d) {
  density_ = std::max(0.0f, d);
  if (fixtures_.empty()) return;
  for (b2Fixture* f : fixtures_) f->SetDensity(density_);
  // Box2D does not recompute a body's mass when a fixture's density changes, so the rigid body
  // must be told.
  if (rigidbody_) rigidbody_->ApplyMass();
}

// ---------------------------------------------------------------- queries

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (!registered_) return GetComponentInParent<Rigidbody2D>();
  // Pending rebuilds can change which body this collider belongs to, so they run before the
  // pointer is read.
  PhysicsWorld::Get().FlushColliders();
  return rigidbody_;
}

Bounds Collider2D::bounds() const {
  if (registered_) PhysicsWorld::Get().Sync();
  Transform* t = transform();
  Vector3 pos = t ? t->position() : Vector3{};
  if (fixtures_.empty()) return Bounds(pos, {0, 0, 0});
  const b2Transform& xf = body_->GetTransform();
  // Starts inside out, so the first point taken sets every side: a circle of radius 0.5 at (2, 3)
  // gives (1.5, 2.5) to (2.5, 3.5).
  float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
  auto take = [&](const b2Vec2& p, float r) {
    lo[0] = std::min(lo[0], p.x - r);
    lo[1] = std::min(lo[1], p.y - r);
    hi[0] = std::max(hi[0], p.x + r);
    hi[1] = std::max(hi[1], p.y + r);
  };
  for (b2Fixture* f : fixtures_) {
    const b2Shape* s = f->GetShape();
    // Box2D's thin skin around polygons and edges is not part of the shape as authored.
    switch (s->GetType()) {
      case b2Shape::e_circle: {
        auto* c = static_cast<const b2CircleShape*>(s);
        take(b2Mul(xf, c->m_p), c->m_radius);
        break;
      }
      case b2Shape::e_polygon: {
        auto* p = static_cast<const b2PolygonShape*>(s);
        float r = std::max(0.0f, p->m_radius - b2_polygonRadius);
        for (int32 i = 0; i < p->m_count; ++i) take(b2Mul(xf, p->m_vertices[i]), r);
        break;
      }
      case b2Shape::e_edge: {
        auto* e = static_cast<const b2EdgeShape*>(s);
        float r = std::max(0.0f, e->m_radius - b2_polygonRadius);
        take(b2Mul(xf, e->m_vertex1), r);
        take(b2Mul(xf, e->m_vertex2), r);
        break;
      }
      default:
        break;
    }
  }
  Vector3 lo3{lo[0], lo[1], pos.z}, hi3{hi[0], hi[1], pos.z};
  return Bounds((lo3 + hi3) * 0.5f, hi3 - lo3);
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  if (registered_) PhysicsWorld::Get().Sync();
  // Edge shapes have no inside in Box2D, so they never match a point.
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(ToB2(worldPoint))) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  // A pair held provisional over a rebuild still counts as touching.
  return other && PhysicsWorld::Get().contacts_->Touching(this, other);
}

void Collider2D::Fields(FieldVisitor& v) {
  v("isTrigger", isTrigger_);
  v("offset", offset_);
  v("density", density_);
  v("friction", friction_);
  v("bounciness", bounciness_);
  physics_limits::CheckLength(v, "offset", offset_);
  physics_limits::CheckNotNegative(v, "density", density_);
  physics_limits::CheckNotNegative(v, "friction", friction_);
  physics_limits::CheckNotNegative(v, "bounciness", bounciness_);
  // This only queues the rebuild, so a subclass can visit its own fields after calling this base
  // version and still have them used.
  ShapeChanged();
}

}  // namespace engine
