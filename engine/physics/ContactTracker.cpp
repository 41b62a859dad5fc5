#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || !a->gameObject() || !b->gameObject()) return true;
  // The layers as they are now: a layer change refilters the fixtures at once.
  return Layers::Collides(a->gameObject()->layer(), b->gameObject()->layer());
}

void ContactTracker::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b) return;
  Key key = MakeKey(a, b);
  Pair& p = pairs_[key];
  if (p.count++ > 0) return;  // another fixture of the same two colliders already touches
  if (p.provisional) {        // touching again right after a rebuild: nothing happened
    p.provisional = false;
    return;
  }
  bool trigger = fa->IsSensor() || fb->IsSensor();
  p.trigger = trigger;
  p.a = const_cast<Collider2D*>(key.a);
  p.b = const_cast<Collider2D*>(key.b);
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
  events_.push_back(std::move(e));
}

void ContactTracker::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  Key key = MakeKey(a, b);
  auto it = pairs_.find(key);
  if (it == pairs_.end()) return;
  Pair& p = it->second;
  if (--p.count > 0) return;
  if (rebuilding > 0) {
    if (!p.provisional) {
      p.provisional = true;
      provisional_.push_back(key);
    }
    return;
  }
  QueueExit(p);
  pairs_.erase(it);
}

void ContactTracker::QueueExit(const Pair& p) {
  Event e;
  e.enter = false;
  e.trigger = p.trigger;
  e.a = p.a;
  e.b = p.b;
  events_.push_back(std::move(e));
}

void ContactTracker::ResolveProvisional() {
  for (const Key& key : provisional_) {
    auto it = pairs_.find(key);
    if (it == pairs_.end() || !it->second.provisional || it->second.count > 0) continue;
    QueueExit(it->second);
    pairs_.erase(it);
  }
  provisional_.clear();
}

void ContactTracker::EndProvisional(const Collider2D* c) {
  for (const Key& key : provisional_) {
    if (key.a != c && key.b != c) continue;
    auto it = pairs_.find(key);
    if (it == pairs_.end() || !it->second.provisional || it->second.count > 0) continue;
    QueueExit(it->second);
    pairs_.erase(it);
  }
}

void ContactTracker::Forget(const Collider2D* c) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.a == c || it->first.b == c)
      it = pairs_.erase(it);
    else
      ++it;
  }
}

bool ContactTracker::Touching(const Collider2D* a, const Collider2D* b) const {
  auto it = pairs_.find(MakeKey(const_cast<Collider2D*>(a), const_cast<Collider2D*>(b)));
  return it != pairs_.end() && (it->second.count > 0 || it->second.provisional);
}

void ContactTracker::Clear() {
  pairs_.clear();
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
  for (const Event& e : delivering_) {
    Deliver(e, true);
    Deliver(e, false);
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
    if (c.enter)
      c.component->OnTriggerEnter2D(c.other);
    else
      c.component->OnTriggerExit2D(c.other);
  } else {
    if (c.enter)
      c.component->OnCollisionEnter2D(*c.collision);
    else
      c.component->OnCollisionExit2D(*c.collision);
  }
}
}  // namespace

void ContactTracker::Deliver(const Event& e, bool sideA) {
  const Ref<Collider2D>& selfRef = sideA ? e.a : e.b;
  const Ref<Collider2D>& otherRef = sideA ? e.b : e.a;
  Collider2D* self = selfRef.get();
  Collider2D* other = otherRef.get();
  if (!self || !other || !self->gameObject() || !other->gameObject()) return;

  Collision2D collision;
  if (!e.trigger) {
    collision.gameObject = other->gameObject();
    collision.collider = other;
    collision.rigidbody = other->rigidbody_;
    collision.otherCollider = self;
    collision.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    collision.point = e.point;
    collision.normal = sideA ? e.normal : -e.normal;
  }
  const char* name = e.trigger ? (e.enter ? "OnTriggerEnter2D" : "OnTriggerExit2D")
                               : (e.enter ? "OnCollisionEnter2D" : "OnCollisionExit2D");

  // The collider's object, and the body's object when the collider sits on a child of it.
  Ref<GameObject> targets[2] = {self->gameObject(), nullptr};
  if (self->rigidbody_ && self->rigidbody_->gameObject() != self->gameObject())
    targets[1] = self->rigidbody_->gameObject();

  for (const Ref<GameObject>& target : targets) {
    for (size_t i = 0;; ++i) {
      // A handler may have destroyed either side (a scene loaded at once): look again each time.
      GameObject* go = target.get();
      if (!go || !selfRef || !otherRef) break;
      const auto& comps = go->components();
      if (i >= comps.size()) break;
      Component* c = comps[i].get();
      if (c == go->transform() || !c->isActiveAndEnabled()) continue;
      Call call{c, &collision, other, e.enter, e.trigger};
      Guarded(c, name, [&call] { Invoke(call); });
    }
  }
}

}  // namespace engine
