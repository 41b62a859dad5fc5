/*
 * Ties a component's settings and its transform to one Box2D body. While there is no body, the
 * setters keep their values in fields; EnsureBody builds the body from them, and DestroyBody saves
 * the velocities for the next one. Poses go both ways: SyncFromTransform teleports the body after
 * the transform was written, while WritePose or the pose source hands the body's pose to the
 * transform. seenCount_ holds the transform change count already dealt with, which keeps the
 * body's own writes from coming back as teleports.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cstring>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

ENGINE_REGISTER_CLASS(engine::Rigidbody2D);

#include "engine/physics/FieldLimits.h"

namespace engine {
namespace {
b2BodyType TypeToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}
// Floor for a mass set by hand: Box2D would turn a mass of zero or less into 1.
constexpr float kMinMass = 1e-4f;
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // Normally gone in OnDisable; this is for objects freed without their callbacks (test resets).
  if (body_) DestroyBody(true);
}

// ---------------------------------------------------------------- life in the simulation

void Rigidbody2D::OnEnable() {
  enableSeen_ = true;
  EnsureBody();
}

void Rigidbody2D::OnDisable() {
  enableSeen_ = false;
  DestroyBody(false);
}

void Rigidbody2D::EnsureBody() {
  if (body_ || !live() || !gameObject()) return;
  PhysicsWorld& pw = PhysicsWorld::Get();
  // Box2D's world is locked during a step and makes no bodies then, so the call leaves without
  // one.
  if (pw.stepping_) return;
  Transform* t = transform();
  Vector3 p = t->position();
  b2BodyDef def;
  def.type = TypeToB2(bodyType_);
  def.position.Set(p.x, p.y);
  def.angle = t->rotation() * Mathf::Deg2Rad;
  // A static body starts without velocity, whatever the fields hold.
  if (bodyType_ != RigidbodyType2D::Static) {
    def.linearVelocity = engine::ToB2(velocity_);
    def.angularVelocity = angularVelocity_;
  }
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation_;
  def.bullet = collisionDetection_ == CollisionDetectionMode2D::Continuous;
  def.enabled = simulated_;
  // Leads from a b2Body back to its component.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = pw.CreateBody(def);
  bodyTransform_ = t;
  // A transform has one pose source. If another holds the place, drivesTransform_ stays false, and
  // TakeOverPose and ReleaseTransform do nothing for this body.
  if (!t->poseSource()) {
    pose_.rb = this;
    pose_.hot = body_;
    t->SetPoseSource(&pose_);
    drivesTransform_ = true;
  }
  pose_.known = false;  // the first step's pose is taken whatever it is
  pw.AddBody(this);
  // The body was just made from this transform, so its present state counts as seen; otherwise the
  // first sync would treat it as a change.
  seenCount_ = t->changeCount();
  builtScale_ = t->lossyScale();
  wasAwake_ = true;
  ApplyMass();
  if (pendingForce_ != Vector2{}) body_->ApplyForceToCenter(engine::ToB2(pendingForce_), true);
  if (pendingImpulse_ != Vector2{}) body_->ApplyLinearImpulseToCenter(engine::ToB2(pendingImpulse_), true);
  // Cleared once applied, so that disabling and enabling again does not push the next body too.
  pendingForce_ = pendingImpulse_ = {};
  // The colliders here and below now belong to this body (unless a nearer one takes them).
  for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>()) pw.MarkDirty(c);
}

void Rigidbody2D::DestroyBody(bool quietly) {
  if (!body_) return;
  PhysicsWorld& pw = PhysicsWorld::Get();
  if (!quietly) {
    // EnsureBody starts the next body with these. angularVelocity_ is in radians per second, as in
    // Box2D; the public accessors convert from and to degrees.
    velocity_ = FromB2(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity();
  }
  for (Collider2D* c : attached_) {
    c->fixtures_.clear();  // they go with the body
    c->body_ = nullptr;
    c->rigidbody_ = nullptr;
    pw.MarkDirty(c);  // to join whatever holds it now (or stay out with this body)
  }
  attached_.clear();
  childColliders_ = 0;
  // Must come before the body is destroyed, because pose_.hot points at it.
  ReleaseTransform();
  if (quietly) pw.DestroyBodyQuietly(body_);
  else pw.world_->DestroyBody(body_);
  body_ = nullptr;
  pw.RemoveBody(this);
  hasMoveTarget_ = restoreVelocity_ = false;
}

void Rigidbody2D::ReleaseTransform() {
  if (!drivesTransform_) return;
  drivesTransform_ = false;
  // Freed with its object, the transform has gone first: nothing is left to detach from.
  if (gameObject() && bodyTransform_->poseSource() == &pose_) bodyTransform_->SetPoseSource(nullptr);
  pose_.hot = nullptr;
}

// Puts a pose the transform has not picked up yet into it. Call this before a body turns static or
// is switched off: from then on Pose returns false, and the last movement would not reach the
// transform.
void Rigidbody2D::TakeOverPose() const {
  if (drivesTransform_ && gameObject()) bodyTransform_->TakeNewPose();
}

// Returns true, with the outputs filled, only for a pose that differs from the last one given; on
// false the outputs are left untouched. Comparing bits instead of values means that even a NaN
// counts as equal to itself and is not reported again and again.
bool Rigidbody2D::BodyPose::Pose(float& x, float& y, float& degrees) {
  const auto* b = static_cast<const b2Body*>(hot);
  // Only steps move a body away from its transform: a static or switched-off one stays where
  // the transform put it (TakeOverPose hands over a pose before a body stops).
  if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) return false;
  const b2Vec2 p = b->GetPosition();
  const float a = b->GetAngle();
  // Bit for bit the pose last given: asleep or still since, nothing new.
  auto same = [](float u, float v) { return std::memcmp(&u, &v, sizeof u) == 0; };
  if (known && same(p.x, lastX) && same(p.y, lastY) && same(a, lastAngle)) return false;
  known = true;
  lastX = p.x;
  lastY = p.y;
  lastAngle = a;
  x = p.x;
  y = p.y;
  degrees = a * Mathf::Rad2Deg;
  return true;
}

void Rigidbody2D::BodyPose::Written() { PhysicsWorld::Get().QueueSync(rb); }

void Rigidbody2D::BodyPose::SimpleChanged() { PhysicsWorld::Get().Classify(rb); }

// Cuts the links to the body, its fixtures and the world's lists without destroying anything in
// Box2D; the body itself must be disposed of elsewhere. Unlike DestroyBody, it saves no velocities
// and queues no colliders.
void Rigidbody2D::ForgetPhysics() {
  ReleaseTransform();
  for (Collider2D* c : attached_) {
    c->fixtures_.clear();
    c->body_ = nullptr;
    c->rigidbody_ = nullptr;
  }
  attached_.clear();
  childColliders_ = 0;
  body_ = nullptr;
  bodyIndex_ = -1;
  eagerIndex_ = -1;
  syncQueued_ = written_ = false;
  massQueued_ = false;
  hasMoveTarget_ = restoreVelocity_ = moveQueued_ = false;
}

void Rigidbody2D::Attach(Collider2D* c) {
  attached_.push_back(c);
  c->rigidbody_ = this;
  c->body_ = body_;
  // childColliders_ counts attached colliders that sit on other objects. It helps decide whether
  // the body must be visited at each step, so each change of the count is followed by Classify.
  if (c->gameObject() != gameObject()) {
    ++childColliders_;
    PhysicsWorld::Get().Classify(this);
  }
}

void Rigidbody2D::Detach(Collider2D* c) {
  auto it = std::find(attached_.begin(), attached_.end(), c);
  // A collider that is not attached changes nothing, which keeps childColliders_ in balance with
  // Attach.
  if (it == attached_.end()) return;
  attached_.erase(it);
  if (c->gameObject() != gameObject()) {
    --childColliders_;
    PhysicsWorld::Get().Classify(this);
  }
  ApplyMass();  // Box2D went back to the automatic mass when the fixtures left
}

// Brings an existing body in line with fields that were written directly; body_ must be set. The
// pose is handed over first, since the new type or simulated flag may stop the body.
void Rigidbody2D::ApplySettings() {
  TakeOverPose();
  if (body_->GetType() != TypeToB2(bodyType_)) {
    // SetType destroys the body's contacts; within the scope their ends are only provisional, so
    // contacts that go on send no exit.
    PhysicsWorld::RebuildScope scope(true);
    body_->SetType(TypeToB2(bodyType_));
  }
  body_->SetLinearDamping(drag_);
  body_->SetAngularDamping(angularDrag_);
  body_->SetGravityScale(gravityScale_);
  if (body_->IsFixedRotation() != freezeRotation_) body_->SetFixedRotation(freezeRotation_);
  body_->SetBullet(collisionDetection_ == CollisionDetectionMode2D::Continuous);
  if (body_->IsEnabled() != simulated_) {
    body_->SetEnabled(simulated_);
    if (simulated_) PhysicsWorld::Get().WakeAround(body_);
  }
  ApplyMass();
}

void Rigidbody2D::ApplyMass() {
  // Box2D gives mass to dynamic bodies only.
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Starts again from the current shapes, so that the scaling below does not build on a mass set
  // earlier.
  body_->ResetMassData();
  if (useAutoMass_) return;
  // Keep the shape's centre of mass and the shape of its inertia, scaled to the mass asked for.
  b2MassData md;
  body_->GetMassData(&md);
  float m = std::max(mass_, kMinMass);
  float c2 = b2Dot(md.center, md.center);
  // Box2D gives and takes inertia about the body's origin, so it is moved to the centre of mass,
  // scaled and moved back. Shapes of mass 2 with centre (1, 0) and I = 5 have 5 - 2 * 1 = 3 at the
  // centre; for mass 4 that becomes 3 * 4 / 2 = 6, and I = 6 + 4 * 1 = 10. The clamp catches
  // rounding below zero.
  float inertiaAtCentre = std::max(0.0f, md.I - md.mass * c2);
  if (md.mass > 0) inertiaAtCentre *= m / md.mass;
  md.I = inertiaAtCentre + m * c2;
  md.mass = m;
  body_->SetMassData(&md);
}

// ---------------------------------------------------------------- transform sync

void Rigidbody2D::SyncFromTransform() {
  if (!body_) return;
  pose_.written = false;
  Transform* t = bodyTransform_;
  uint64_t cc = t->changeCount();
  // An equal count means nobody has written the transform since the last sync or pose write.
  if (cc != seenCount_) {
    seenCount_ = cc;
    Vector3 p = t->position();
    float deg = t->rotation();
    b2Vec2 bp = body_->GetPosition();
    float ba = body_->GetAngle();
    if (!SamePose({p.x, p.y}, deg, bp, ba)) {
      // The second test uses the body's own position, so only the angle can differ. If the
      // transform was moved but not turned, the body keeps its exact radians instead of a value
      // rounded on the way through degrees.
      float a = SamePose({bp.x, bp.y}, deg, bp, ba) ? ba : deg * Mathf::Deg2Rad;
      PhysicsWorld::Get().Teleport(body_, {p.x, p.y}, a);
    }
    Vector3 s = t->lossyScale();
    // Fixtures are built for one scale, so a new one needs a rebuild. Colliders on other objects
    // are left to the check below.
    if (!(s == builtScale_)) {
      builtScale_ = s;
      for (Collider2D* c : attached_)
        if (c->gameObject() == gameObject()) PhysicsWorld::Get().MarkDirty(c);
    }
  }
  // Runs even if this transform is unchanged, since a collider on another object can move relative
  // to the body by itself.
  if (childColliders_ > 0) {
    for (Collider2D* c : attached_)
      if (c->gameObject() != gameObject()) c->CheckRelativePose();
  }
}

void Rigidbody2D::WritePose() {
  Transform* t = bodyTransform_;
  b2Vec2 p = body_->GetPosition();
  float degrees = body_->GetAngle() * Mathf::Rad2Deg;
  // When SetRootPose declines, the pose goes through the ordinary setters, with z kept because the
  // body has none.
  if (!t->SetRootPose(p.x, p.y, degrees)) {
    float z = t->parent() ? t->position().z : t->localPosition().z;
    t->setPosition({p.x, p.y, z});
    t->setRotation(degrees);
  }
  // Read after the writes, so the next sync does not take them for a move made by code.
  seenCount_ = t->changeCount();
  written_ = true;
}

void Rigidbody2D::BeginMove(float dt) {
  if (body_->GetType() == b2_kinematicBody) {
    savedVelocity_ = FromB2(body_->GetLinearVelocity());
    savedAngularVelocity_ = body_->GetAngularVelocity();
    // The velocity that covers the gap in one step: from (1, 0) to (1.5, 0) with dt = 0.02 it is
    // 25 units per second. EndMove puts the saved velocity back after the step.
    if (hasMoveTarget_) body_->SetLinearVelocity(engine::ToB2((moveTarget_ - FromB2(body_->GetPosition())) / dt));
    // Setting a zero velocity would not wake a sleeping body.
    body_->SetAwake(true);
    restoreVelocity_ = true;
  } else {
    // MovePosition queues kinematic bodies, so one of another type has been retyped since; it
    // jumps to the target, or stays in place without one.
    Vector2 p = hasMoveTarget_ ? moveTarget_ : FromB2(body_->GetPosition());
    PhysicsWorld::Get().Teleport(body_, p, body_->GetAngle());
    restoreVelocity_ = false;
  }
  hasMoveTarget_ = false;
}

void Rigidbody2D::EndMove() {
  if (body_ && restoreVelocity_) {
    body_->SetLinearVelocity(engine::ToB2(savedVelocity_));
    body_->SetAngularVelocity(savedAngularVelocity_);
  }
  restoreVelocity_ = false;
}

// ---------------------------------------------------------------- settings

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (type == RigidbodyType2D::Static) {
    // A body that is made dynamic again later starts from rest.
    velocity_ = {};
    angularVelocity_ = 0;
  }
  if (!body_) return;
  TakeOverPose();
  {
    // Contacts that go on under the new type send no exit and no second enter.
    PhysicsWorld::RebuildScope scope(true);
    body_->SetType(TypeToB2(type));
  }
  // SetType recomputes the mass from the shapes, so a mass set by hand has to be applied again.
  ApplyMass();
  if (type == RigidbodyType2D::Static) PhysicsWorld::Get().WakeAround(body_);
}

Vector2 Rigidbody2D::position() const {
  if (!body_) {
    Transform* t = transform();
    return t ? Vector2(t->position()) : Vector2{};
  }
  // Takes in transform writes made since the last step, so reading a position can teleport the
  // body.
  const_cast<Rigidbody2D*>(this)->SyncFromTransform();
  return FromB2(body_->GetPosition());
}

float Rigidbody2D::rotation() const {
  if (!body_) {
    Transform* t = transform();
    return t ? t->rotation() : 0.0f;
  }
  const_cast<Rigidbody2D*>(this)->SyncFromTransform();
  return body_->GetAngle() * Mathf::Rad2Deg;
}

void Rigidbody2D::setPosition(Vector2 p) {
  Transform* t = transform();
  if (!t) return;
  if (body_) {
    // Needed first because seenCount_ below marks all transform changes as seen: a rotation or
    // scale written just before would otherwise never reach the body. setRotation syncs for the
    // same reason.
    SyncFromTransform();
    PhysicsWorld::Get().Teleport(body_, p, body_->GetAngle());
  }
  float z = t->position().z;
  t->setPosition({p.x, p.y, z});
  seenCount_ = t->changeCount();
}

void Rigidbody2D::setRotation(float degrees) {
  Transform* t = transform();
  if (!t) return;
  if (body_) {
    SyncFromTransform();
    PhysicsWorld::Get().Teleport(body_, FromB2(body_->GetPosition()), degrees * Mathf::Deg2Rad);
  }
  t->setRotation(degrees);
  seenCount_ = t->changeCount();
}

void Rigidbody2D::MovePosition(Vector2 p) {
  // Only a kinematic body travels to the target during the step; anything else jumps there at
  // once.
  if (!body_ || bodyType_ != RigidbodyType2D::Kinematic) {
    setPosition(p);
    return;
  }
  SyncFromTransform();
  // A second call before the step replaces the target.
  moveTarget_ = p;
  hasMoveTarget_ = true;
  PhysicsWorld::Get().QueueMove(this);
}

Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vector2 v) {
  if (bodyType_ == RigidbodyType2D::Static) return;
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(engine::ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return (body_ ? body_->GetAngularVelocity() : angularVelocity_) * Mathf::Rad2Deg;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  // Box2D would still turn a body without rotational inertia at a spin it was given.
  if (bodyType_ == RigidbodyType2D::Static || freezeRotation_) return;
  angularVelocity_ = degreesPerSecond * Mathf::Deg2Rad;
  if (body_) {
    body_->SetAngularVelocity(angularVelocity_);
    if (angularVelocity_ != 0) body_->SetAwake(true);
  }
}

float Rigidbody2D::mass() const {
  if (!useAutoMass_) return std::max(mass_, kMinMass);
  if (!body_) return mass_;
  // Colliders waiting for a rebuild would still count with their old shapes. body_ is tested again
  // after the flush.
  PhysicsWorld::Get().FlushColliders();
  if (!body_) return mass_;
  if (body_->GetType() == b2_dynamicBody) return body_->GetMass();
  float m = 0;  // Box2D gives static and kinematic bodies no mass: add up the shapes
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    b2MassData md;
    f->GetMassData(&md);
    m += md.mass;
  }
  return m;
}

void Rigidbody2D::setMass(float m) {
  // Kept under automatic mass too, and used once that is turned off.
  mass_ = std::max(m, kMinMass);
  if (!useAutoMass_) ApplyMass();
}

void Rigidbody2D::setUseAutoMass(bool on) {
  if (useAutoMass_ == on) return;
  useAutoMass_ = on;
  ApplyMass();
}

void Rigidbody2D::setDrag(float d) {
  drag_ = std::max(0.0f, d);
  if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::setGravityScale(float s) {
  gravityScale_ = s;
  if (body_) {
    body_->SetGravityScale(s);
    body_->SetAwake(true);  // a resting body must notice that its gravity changed
  }
}

void Rigidbody2D::setFreezeRotation(bool on) {
  freezeRotation_ = on;
  if (body_ && body_->IsFixedRotation() != on) {
    body_->SetFixedRotation(on);
    // SetFixedRotation resets the mass to that of the shapes, which would lose one set by hand.
    ApplyMass();
  }
}

void Rigidbody2D::setSimulated(bool on) {
  simulated_ = on;
  if (body_ && body_->IsEnabled() != on) {
    // Both directions are settled before the switch: first the body's unread pose goes to the
    // transform, then a newly written transform moves the body.
    TakeOverPose();
    SyncFromTransform();
    body_->SetEnabled(on);
    // Back in the world: bodies asleep where it now is (a static trigger over a resting bird)
    // must be woken, or Box2D never updates their contacts with it.
    if (on) PhysicsWorld::Get().WakeAround(body_);
  }
}

// ---------------------------------------------------------------- forces

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // Without a body, pushes add up and EnsureBody applies them to the new one.
  if (!body_) {
    (mode == ForceMode2D::Impulse ? pendingImpulse_ : pendingForce_) += force;
    return;
  }
  // An impulse changes the velocity at once, by 4 / 2 = 2 units per second for an impulse of 4 on
  // mass 2. A force acts over the next step.
  if (mode == ForceMode2D::Impulse) {
    PhysicsWorld::Get().FlushColliders();  // the impulse divides by the mass of the current shapes
    if (body_) body_->ApplyLinearImpulseToCenter(engine::ToB2(force), true);
  } else {
    body_->ApplyForceToCenter(engine::ToB2(force), true);
  }
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::Sleep() {
  // Box2D also clears the velocities and pending forces of a body put to sleep this way.
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::Fields(FieldVisitor& v) {
  v("bodyType", bodyType_);
  v("simulated", simulated_);
  v("useAutoMass", useAutoMass_);
  v("mass", mass_);
  v("drag", drag_);
  v("angularDrag", angularDrag_);
  v("gravityScale", gravityScale_);
  v("freezeRotation", freezeRotation_);
  v("collisionDetection", collisionDetection_);
  physics_limits::CheckNotNegative(v, "drag", drag_);
  physics_limits::CheckNotNegative(v, "angularDrag", angularDrag_);
  physics_limits::CheckFinite(v, "mass", mass_);
  physics_limits::CheckFinite(v, "gravityScale", gravityScale_);
  // The visitor writes the fields past the setters, so a live body has to be brought up to date
  // here. A mass below the floor passes the finite check and is raised in ApplyMass.
  if (body_) ApplySettings();
}

}  // namespace engine
