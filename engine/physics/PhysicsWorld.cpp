#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/FramePhases.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
constexpr int kMinBodyReserve = 256;  // bodies' blocks reserved at least, at a time

std::vector<std::function<void(float)>>& StepDrivers() {
  static std::vector<std::function<void(float)>> drivers;
  return drivers;
}
}  // namespace

void PhysicsWorld::AddStepDriver(std::function<void(float dt)> fn) { StepDrivers().push_back(std::move(fn)); }

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: components freed late at exit may still unregister from it.
  static PhysicsWorld* w = new PhysicsWorld();
  return *w;
}

PhysicsWorld::PhysicsWorld() { Reset(); }
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Get();
  FramePhases::AddHook(Phase::FixedStep, [] { PhysicsWorld::Get().Step(); });
  auto previous = GameObject::onLayerChanged;
  GameObject::onLayerChanged = [previous](GameObject& go) {
    if (previous) previous(go);
    PhysicsWorld::Get().OnLayerChanged(go);
  };
  RunState::RegisterReset([] { PhysicsWorld::ResetForTests(); });
}

void PhysicsWorld::ResetForTests() {
  Get().Reset();
  Physics2D::queriesHitTriggers = false;
  Physics2D::queriesStartInColliders = true;
}

void PhysicsWorld::Reset() {
  // Whatever is still registered loses its Box2D pointers; the old world goes with them.
  for (Rigidbody2D* rb : std::vector<Rigidbody2D*>(bodies_)) rb->ForgetPhysics();
  for (Collider2D* c : std::vector<Collider2D*>(standalone_)) c->ForgetPhysics(false);
  for (Collider2D* c : dirty_) c->dirtyQueued_ = false;
  bodies_.clear();
  eager_.clear();
  eagerInOrder_ = true;
  toSync_.clear();
  standalone_.clear();
  dirty_.clear();
  massDirty_.clear();
  moving_.clear();
  movers_.clear();
  if (contacts_) contacts_->Clear();
  else contacts_ = std::make_unique<ContactTracker>();
  world_ = std::make_unique<b2World>(ToB2(kDefaultGravity));
  world_->SetContactFilter(contacts_.get());
  world_->SetContactListener(contacts_.get());
  stepping_ = false;
  flushing_ = false;
  spareBodies_ = 0;
}

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& def) {
  if (spareBodies_ == 0 && !world_->IsLocked()) ReserveBodies(std::max(kMinBodyReserve, world_->GetBodyCount()));
  if (spareBodies_ > 0) --spareBodies_;
  return world_->CreateBody(&def);
}

void PhysicsWorld::ReserveBodies(int n) {
  std::vector<b2Body*> made(static_cast<size_t>(n));
  const b2BodyDef plain;  // static, without fixtures: made and dropped leaving no trace
  for (b2Body*& b : made) b = world_->CreateBody(&plain);
  // Dropped last first, so that the first made is the first taken again.
  for (auto it = made.rbegin(); it != made.rend(); ++it) world_->DestroyBody(*it);
  spareBodies_ = n;
}

Vector2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::setGravity(Vector2 g) {
  world_->SetGravity(ToB2(g));
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

int PhysicsWorld::bodyCount() const { return world_->GetBodyCount(); }

// ---------------------------------------------------------------- the step

void PhysicsWorld::Step() {
  if (stepping_ || flushing_) return;
  // What the previous step's handlers created starts before it meets physics (a frame that
  // catches up runs several steps before the frame loop's own start phase comes again).
  World::Get().RunStartPhase();
  const float dt = static_cast<float>(Time::kFixedStep);
  for (auto& drive : StepDrivers()) Guarded(nullptr, "physics step driver", [&] { drive(dt); });
  Sync();
  moving_.clear();
  if (!movers_.empty()) {
    // In the order of the bodies, as every other pass over them goes.
    std::sort(movers_.begin(), movers_.end(),
              [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->bodyIndex_ < b->bodyIndex_; });
    for (Rigidbody2D* rb : movers_) {
      rb->moveQueued_ = false;
      if (!rb->hasMoveTarget_) continue;
      rb->BeginMove(dt);
      if (rb->restoreVelocity_) moving_.push_back(rb);
    }
    movers_.clear();
  }
  {
    // Until the delivery, even if the step throws: game code queues its events as ever.
    struct Quiet {
      ContactTracker& t;
      ~Quiet() { t.quiet = false; }
    } quiet{*contacts_};
    contacts_->quiet = !World::AnyContactListener();
    stepping_ = true;
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    for (Rigidbody2D* rb : moving_) rb->EndMove();
    moving_.clear();
    WriteBack();
    contacts_->ResolveProvisional();
  }
  contacts_->Dispatch();
}

void PhysicsWorld::Sync() {
  if (stepping_ || flushing_) return;
  // Only the bodies whose transform was written since, and the written-back ones (they may not
  // be able to tell: a second body on one transform, a compound body whose child colliders may
  // have moved), in the order of the bodies: a teleport's place in Box2D's queue of moved
  // shapes decides the order of the contacts it makes. The written-back ones note whether they
  // are awake, for the write-back after the next step.
  std::vector<Rigidbody2D*>& visit = EagerInOrder();
  if (!toSync_.empty()) {
    for (Rigidbody2D* rb : toSync_) {
      rb->syncQueued_ = false;
      if (rb->eagerIndex_ < 0) visit.push_back(rb);
    }
    toSync_.clear();
    std::sort(visit.begin(), visit.end(),
              [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->bodyIndex_ < b->bodyIndex_; });
  }
  for (Rigidbody2D* rb : visit) {
    if (rb->pose_.written || !rb->drivesTransform_ || rb->childColliders_ > 0) rb->SyncFromTransform();
    if (rb->eagerIndex_ >= 0) rb->wasAwake_ = rb->body_->IsAwake();
  }
  for (size_t i = 0; i < standalone_.size(); ++i) standalone_[i]->SyncOwnBody();
  if (dirty_.empty()) return;
  FlushColliders();
  // New fixtures may have woken bodies, and new bodies joined.
  for (Rigidbody2D* rb : eager_) rb->wasAwake_ = rb->body_->IsAwake();
}

void PhysicsWorld::WriteBack() {
  // Every transform that takes its body's poses itself asks for the new one at its next use.
  ++PoseSource::generation;
  std::vector<Rigidbody2D*>& visit = EagerInOrder();
  bool anyWritten = false;
  for (Rigidbody2D* rb : visit) {
    b2Body* b = rb->body_;
    if (rb->written_) rb->written_ = false;
    if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
    if (!rb->wasAwake_ && !b->IsAwake()) continue;  // asleep all step: it has not moved
    rb->WritePose();
    anyWritten = true;
  }
  if (!anyWritten) return;
  // A body under another moving body was carried along by its parent's write: put it back
  // where its own simulation has it (parents settle first, so a few passes suffice).
  for (int pass = 0; pass < 4; ++pass) {
    bool again = false;
    for (Rigidbody2D* rb : visit) {
      if (rb->written_ && rb->bodyTransform_->changeCount() != rb->seenCount_) {
        rb->WritePose();
        again = true;
      }
    }
    if (!again) break;
  }
}

std::vector<Rigidbody2D*>& PhysicsWorld::EagerInOrder() {
  if (!eagerInOrder_) {
    std::sort(eager_.begin(), eager_.end(),
              [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->bodyIndex_ < b->bodyIndex_; });
    for (size_t i = 0; i < eager_.size(); ++i) eager_[i]->eagerIndex_ = static_cast<int>(i);
    eagerInOrder_ = true;
  }
  scratch_.assign(eager_.begin(), eager_.end());
  return scratch_;
}

void PhysicsWorld::Classify(Rigidbody2D* rb) {
  const bool eager = rb->bodyIndex_ >= 0 && (!rb->drivesTransform_ || !rb->pose_.simple || rb->childColliders_ > 0);
  if (eager == (rb->eagerIndex_ >= 0)) return;
  if (eager) {
    rb->eagerIndex_ = static_cast<int>(eager_.size());
    rb->wasAwake_ = true;  // noted again at the next sync
    eager_.push_back(rb);
  } else {
    const auto i = static_cast<size_t>(rb->eagerIndex_);
    eager_[i] = eager_.back();
    eager_[i]->eagerIndex_ = static_cast<int>(i);
    eager_.pop_back();
    rb->eagerIndex_ = -1;
    rb->written_ = false;
  }
  eagerInOrder_ = false;
}

void PhysicsWorld::QueueSync(Rigidbody2D* rb) {
  if (rb->syncQueued_ || rb->bodyIndex_ < 0 || rb->eagerIndex_ >= 0) return;
  rb->syncQueued_ = true;
  toSync_.push_back(rb);
}

// ---------------------------------------------------------------- colliders to build

void PhysicsWorld::FlushColliders() {
  if (dirty_.empty() || stepping_ || flushing_) return;
  flushing_ = true;
  std::vector<Collider2D*> waiting;  // their rigid body has not been enabled yet
  for (size_t i = 0; i < dirty_.size(); ++i) {
    Collider2D* c = dirty_[i];
    Rigidbody2D* rb = c->NearestBody();
    if (rb && !rb->live() && rb->enabled() && rb->gameObject()->activeInHierarchy()) {
      waiting.push_back(c);  // enabled, but its OnEnable comes later in this activation
      continue;
    }
    c->dirtyQueued_ = false;
    if (rb && !rb->live()) {  // a disabled body takes its colliders out with it
      c->Detach(false);
      continue;
    }
    if (rb) {
      rb->EnsureBody();
      if (c->rigidbody_ != rb) {
        c->Detach(true);
        rb->Attach(c);
      }
    } else if (!c->ownsBody_) {
      c->Detach(true);
      Transform* t = c->transform();
      Vector3 p = t->position();
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position.Set(p.x, p.y);
      def.angle = t->rotation() * Mathf::Deg2Rad;
      c->body_ = CreateBody(def);
      c->ownsBody_ = true;
      AddStandalone(c);
    }
    c->DestroyFixtures(true);
    c->Build(c->body_, c->FrameFor(rb));
    if (rb && !rb->massQueued_) {
      rb->massQueued_ = true;
      massDirty_.push_back(rb);
    }
  }
  dirty_.swap(waiting);
  for (Rigidbody2D* rb : massDirty_) {
    rb->massQueued_ = false;
    rb->ApplyMass();
  }
  massDirty_.clear();
  flushing_ = false;
}

void PhysicsWorld::MarkDirty(Collider2D* c) {
  if (!c->registered_ || c->dirtyQueued_) return;
  c->dirtyQueued_ = true;
  dirty_.push_back(c);
}

void PhysicsWorld::RemoveDirty(Collider2D* c) {
  if (!c->dirtyQueued_) return;
  dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), c), dirty_.end());
  c->dirtyQueued_ = false;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
  rb->bodyIndex_ = static_cast<int>(bodies_.size());
  bodies_.push_back(rb);
  Classify(rb);
}

void PhysicsWorld::QueueMove(Rigidbody2D* rb) {
  if (rb->moveQueued_) return;
  rb->moveQueued_ = true;
  movers_.push_back(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
  if (rb->moveQueued_) {
    movers_.erase(std::find(movers_.begin(), movers_.end(), rb));
    rb->moveQueued_ = false;
  }
  if (rb->syncQueued_) {
    toSync_.erase(std::find(toSync_.begin(), toSync_.end(), rb));
    rb->syncQueued_ = false;
  }
  int i = rb->bodyIndex_;
  if (i < 0 || i >= static_cast<int>(bodies_.size()) || bodies_[i] != rb) return;
  bodies_[i] = bodies_.back();
  bodies_[i]->bodyIndex_ = i;
  bodies_.pop_back();
  rb->bodyIndex_ = -1;
  Classify(rb);           // out of the written-back ones
  eagerInOrder_ = false;  // the last body took its place
}

void PhysicsWorld::AddStandalone(Collider2D* c) {
  c->standaloneIndex_ = static_cast<int>(standalone_.size());
  standalone_.push_back(c);
}

void PhysicsWorld::RemoveStandalone(Collider2D* c) {
  int i = c->standaloneIndex_;
  if (i < 0 || i >= static_cast<int>(standalone_.size()) || standalone_[i] != c) return;
  standalone_[i] = standalone_.back();
  standalone_[i]->standaloneIndex_ = i;
  standalone_.pop_back();
  c->standaloneIndex_ = -1;
}

// ---------------------------------------------------------------- helpers

PhysicsWorld::RebuildScope::RebuildScope(bool on_) : on(on_) {
  if (on) ++Get().contacts_->rebuilding;
}
PhysicsWorld::RebuildScope::~RebuildScope() {
  if (on) --Get().contacts_->rebuilding;
}

void PhysicsWorld::OnLayerChanged(GameObject& go) {
  for (Collider2D* c : go.GetComponents<Collider2D>()) {
    if (c->fixtures_.empty()) continue;
    // SetFilterData refilters: the fixture carries its layer for the contact filter.
    b2Filter filter = ContactTracker::FilterFor(go.layer());
    for (b2Fixture* f : c->fixtures_) f->SetFilterData(filter);
    WakeAround(c->body_);
  }
}

void PhysicsWorld::Teleport(b2Body* body, Vector2 position, float radians) {
  if (body->GetType() == b2_staticBody) {
    WakeAround(body);
    body->SetTransform(ToB2(position), radians);
    WakeAround(body);
  } else {
    body->SetTransform(ToB2(position), radians);
    body->SetAwake(true);
  }
}

namespace {
struct WakeQuery final : b2QueryCallback {
  bool ReportFixture(b2Fixture* f) override {
    b2Body* b = f->GetBody();
    if (b->GetType() != b2_staticBody && !b->IsAwake()) b->SetAwake(true);
    return true;
  }
};
}  // namespace

void PhysicsWorld::WakeAround(b2Body* body) {
  if (!body) return;
  body->SetAwake(true);
  // Sleeping bodies resting on it, or in the place it now takes, wouldn't notice otherwise.
  for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
  if (!body->IsEnabled()) return;
  WakeQuery q;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, body->GetTransform(), i);
      world_->QueryAABB(&q, box);
    }
  }
}

void PhysicsWorld::DestroyBodyQuietly(b2Body* body) {
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    if (Collider2D* c = ColliderOf(f)) contacts_->Forget(c);
    f->GetUserData().pointer = 0;
  }
  world_->DestroyBody(body);
}

}  // namespace engine
