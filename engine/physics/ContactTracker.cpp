#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <bit>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

b2Filter ContactTracker::FilterFor(int layer) {
  b2Filter f;
  f.categoryBits = layer >= 0 && layer < 16 ? static_cast<uint16>(1u << layer) : 0;
  f.maskBits = 0xFFFF;
  f.groupIndex = 0;
  return f;
}

bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  // The layers as they are now (a layer change refilters the fixtures at once), against the
  // matrix as it is now.
  uint16 ca = fa->GetFilterData().categoryBits, cb = fb->GetFilterData().categoryBits;
  if (ca && cb) return Layers::Collides(std::countr_zero(ca), std::countr_zero(cb));
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || !a->gameObject() || !b->gameObject()) return true;
  return Layers::Collides(a->gameObject()->layer(), b->gameObject()->layer());
}

// ---------------------------------------------------------------- pairs

int ContactTracker::Find(const Collider2D* a, const Collider2D* b) const {
  if (b < a) std::swap(a, b);
  for (const auto& link : a->contactPairs_)
    if (link.other == b) return link.slot;
  return -1;
}

int ContactTracker::Add(Collider2D* a, Collider2D* b) {
  if (b < a) std::swap(a, b);
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<int>(pairs_.size());
    pairs_.emplace_back();
  }
  Pair& p = pairs_[slot];
  p = Pair{};
  p.a = a;
  p.b = b;
  a->contactPairs_.push_back({b, slot});
  if (b != a) b->contactPairs_.push_back({a, slot});
  return slot;
}

namespace {
template <class Links>
void DropSlot(Links& links, int slot) {
  auto it = std::find_if(links.begin(), links.end(), [slot](const auto& l) { return l.slot == slot; });
  if (it == links.end()) return;
  *it = links.back();
  links.pop_back();
}
}  // namespace

void ContactTracker::Release(int slot) {
  Pair& p = pairs_[slot];
  DropSlot(p.a->contactPairs_, slot);
  if (p.b != p.a) DropSlot(p.b->contactPairs_, slot);
  p = Pair{};
  freeSlots_.push_back(slot);
}

void ContactTracker::Queue(Event&& e) {
  ++e.a->queuedEvents_;
  ++e.b->queuedEvents_;
  events_.push_back(std::move(e));
}

void ContactTracker::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b) return;
  int slot = Find(a, b);
  if (slot < 0) slot = Add(a, b);
  Pair& p = pairs_[slot];
  if (p.count++ > 0) return;  // another fixture of the same two colliders already touches
  if (p.provisional) {        // touching again right after a rebuild: nothing happened
    p.provisional = false;
    return;
  }
  bool trigger = fa->IsSensor() || fb->IsSensor();
  p.trigger = trigger;
  if (quiet) return;
  Event e;
  e.enter = true;
  e.trigger = trigger;
  e.a = a;
  e.b = b;
  // Called before the solver has worked on this contact: the velocities it arrives with.
  e.velocityA = FromB2(fa->GetBody()->GetLinearVelocity());
  e.velocityB = FromB2(fb->GetBody()->GetLinearVelocity());
  if (!trigger) {
    int n = contact->GetManifold()->pointCount;
    if (n > 0) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      b2Vec2 sum(0, 0);
      for (int i = 0; i < n; ++i) sum += wm.points[i];
      e.point = FromB2(sum) / static_cast<float>(n);
      e.normal = FromB2(wm.normal);
    }
  }
  Queue(std::move(e));
}

void ContactTracker::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  int slot = Find(a, b);
  if (slot < 0) return;
  Pair& p = pairs_[slot];
  if (--p.count > 0) return;
  if (rebuilding > 0) {
    if (!p.provisional) {
      p.provisional = true;
      provisional_.push_back({slot, p.a, p.b});
    }
    return;
  }
  QueueExit(p);
  Release(slot);
}

void ContactTracker::QueueExit(const Pair& p) {
  if (quiet) return;
  Event e;
  e.enter = false;
  e.trigger = p.trigger;
  e.a = p.a;
  e.b = p.b;
  Queue(std::move(e));
}

void ContactTracker::ResolveProvisional() {
  for (const Provisional& pv : provisional_) {
    const Pair& p = pairs_[pv.slot];
    if (p.a != pv.a || p.b != pv.b || !p.provisional || p.count > 0) continue;
    QueueExit(p);
    Release(pv.slot);
  }
  provisional_.clear();
}

void ContactTracker::EndProvisional(const Collider2D* c) {
  for (const Provisional& pv : provisional_) {
    if (pv.a != c && pv.b != c) continue;
    const Pair& p = pairs_[pv.slot];
    if (p.a != pv.a || p.b != pv.b || !p.provisional || p.count > 0) continue;
    QueueExit(p);
    Release(pv.slot);
  }
}

void ContactTracker::Forget(Collider2D* c) {
  for (const auto& link : c->contactPairs_) {
    Pair& p = pairs_[link.slot];
    Collider2D* other = p.a == c ? p.b : p.a;
    if (other != c) DropSlot(other->contactPairs_, link.slot);
    p = Pair{};
    freeSlots_.push_back(link.slot);
  }
  c->contactPairs_.clear();
}

void ContactTracker::Freed(Collider2D* c) {
  Forget(c);
  if (c->queuedEvents_ == 0) return;
  for (auto* list : {&events_, &delivering_}) {
    for (Event& e : *list) {
      if (e.a == c) e.a = nullptr;
      if (e.b == c) e.b = nullptr;
    }
  }
  c->queuedEvents_ = 0;
}

bool ContactTracker::Touching(const Collider2D* a, const Collider2D* b) const {
  int slot = Find(a, b);
  return slot >= 0 && (pairs_[slot].count > 0 || pairs_[slot].provisional);
}

void ContactTracker::Clear() {
  // Whoever is still listed is alive (a freed collider takes itself out first).
  for (const Pair& p : pairs_) {
    if (!p.a) continue;
    p.a->contactPairs_.clear();
    p.b->contactPairs_.clear();
  }
  for (auto* list : {&events_, &delivering_}) {
    for (Event& e : *list) {
      if (e.a) e.a->queuedEvents_ = 0;
      if (e.b) e.b->queuedEvents_ = 0;
    }
  }
  pairs_.clear();
  freeSlots_.clear();
  provisional_.clear();
  events_.clear();
  delivering_.clear();
  rebuilding = 0;
}

// ---------------------------------------------------------------- delivery

void ContactTracker::Dispatch() {
  if (events_.empty()) return;
  // Handlers may end contacts (disabling colliders): those queue for after the next step.
  delivering_.swap(events_);
  // Most events find nobody listening, after a look at both colliders and their objects: fetch
  // those a few events ahead, the colliders first, their objects once the colliders are in.
  constexpr size_t kAhead = 6, kNear = 3;
  for (size_t i = 0; i < delivering_.size(); ++i) {
    if (i + kAhead < delivering_.size()) {
      __builtin_prefetch(delivering_[i + kAhead].a);
      __builtin_prefetch(delivering_[i + kAhead].b);
    }
    if (i + kNear < delivering_.size()) {
      const Event& f = delivering_[i + kNear];
      if (f.a) __builtin_prefetch(f.a->gameObject());  // a fetch never faults, whatever it points at
      if (f.b) __builtin_prefetch(f.b->gameObject());
    }
    Deliver(delivering_[i], true);
    Deliver(delivering_[i], false);
    const Event& e = delivering_[i];
    if (e.a) --e.a->queuedEvents_;
    if (e.b) --e.b->queuedEvents_;
  }
  delivering_.clear();
}

namespace {
struct Call {
  Component* component;
  const Collision2D* collision;
  Collider2D* other;
  bool enter;
  bool trigger;
};
void Invoke(const Call& c) {
  if (c.trigger) {
    if (c.enter) c.component->OnTriggerEnter2D(c.other);
    else c.component->OnTriggerExit2D(c.other);
  } else {
    if (c.enter) c.component->OnCollisionEnter2D(*c.collision);
    else c.component->OnCollisionExit2D(*c.collision);
  }
}
}  // namespace

void ContactTracker::Deliver(const Event& e, bool sideA) {
  // `e` is read again after every handler: a collider freed meanwhile has been cleared from it.
  auto self = [&] { return sideA ? e.a : e.b; };
  auto other = [&] { return sideA ? e.b : e.a; };
  auto live = [](const Collider2D* c) { return c && !c->destroyed() && c->gameObject(); };
  Collider2D* me = self();
  Collider2D* them = other();
  if (!live(me) || !live(them)) return;

  Collision2D collision;
  if (!e.trigger) {
    collision.gameObject = them->gameObject();
    collision.collider = them;
    collision.rigidbody = them->rigidbody_;
    collision.otherCollider = me;
    collision.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    collision.point = e.point;
    collision.normal = sideA ? e.normal : -e.normal;
  }
  const char* name = e.trigger ? (e.enter ? "OnTriggerEnter2D" : "OnTriggerExit2D")
                               : (e.enter ? "OnCollisionEnter2D" : "OnCollisionExit2D");
  const unsigned wanted = e.trigger ? (e.enter ? kCallsTriggerEnter : kCallsTriggerExit)
                                    : (e.enter ? kCallsCollisionEnter : kCallsCollisionExit);

  // The collider's object, and the body's object when the collider sits on a child of it (held
  // by handle: a handler may move the collider away from it).
  Ref<GameObject> bodyObject;
  if (me->rigidbody_ && me->rigidbody_->gameObject() != me->gameObject()) bodyObject = me->rigidbody_->gameObject();

  for (int target = 0; target < 2; ++target) {
    for (size_t i = 0;; ++i) {
      // A handler may have destroyed either side (a scene loaded at once): look again each time.
      if (self() != me || other() != them || !live(me) || !live(them)) return;
      GameObject* go = target == 0 ? me->gameObject() : bodyObject.get();
      if (!go || go->destroyed() || !go->AnyComponentOverrides(wanted)) break;
      const auto& comps = go->components();
      if (i >= comps.size()) break;
      Component* c = comps[i].get();
      // Only the components whose class has this callback: bodies and colliders have none.
      if (c == go->transform() || !c->Overrides(wanted) || !c->isActiveAndEnabled()) continue;
      Call call{c, &collision, them, e.enter, e.trigger};
      Guarded(c, name, [&call] { Invoke(call); });
    }
  }
}

}  // namespace engine
