#pragma once
// Inside the physics world: the contact filter (the objects' current layers against the
// collision matrix) and the listener that turns Box2D's fixture contacts into one enter and one
// exit per pair of colliders, queued during the step and delivered after it.
//
// Storage is flat: the pairs touching now sit in one vector (freed slots reused), and each
// collider lists the slots of its own pairs, so finding a pair looks through that collider's few
// partners, and forgetting a collider costs only its own pairs. Queued events hold plain
// pointers: a collider that is freed clears itself from them (Freed), one that is destroyed but
// not yet freed is skipped at delivery.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

class ContactTracker final : public b2ContactFilter, public b2ContactListener {
 public:
  // The fixture's filter data for a collider on `layer`: layers 0-15 as their category bit,
  // which the filter reads without going to the collider; other layers as 0 (looked up).
  static b2Filter FilterFor(int layer);

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // While > 0, a pair whose last fixture contact ends waits for the next step before it counts
  // as an exit: the rebuilt fixtures usually touch again at once.
  int rebuilding = 0;
  // Set by the physics world around a step (and the exits resolved right after it) when no
  // component anywhere has a contact callback: the pairs are still tracked, but no event is
  // queued, since nobody could get it and no game code runs before the delivery.
  bool quiet = false;

  // After a step: provisional exits that did not touch again become real.
  void ResolveProvisional();
  // Delivers the queued events to the components of both sides that have the callback.
  void Dispatch();
  // Provisional pairs with `c` end at once (it left the simulation).
  void EndProvisional(const Collider2D* c);
  // Forgets every pair with `c` (freed without its callbacks); its queued events stay.
  void Forget(Collider2D* c);
  // `c` is being freed: forgets its pairs and takes it out of the queued events.
  void Freed(Collider2D* c);
  bool Touching(const Collider2D* a, const Collider2D* b) const;
  void Clear();

 private:
  struct Pair {
    Collider2D* a = nullptr;  // the lower address first; null: a free slot
    Collider2D* b = nullptr;
    int count = 0;  // fixture contacts touching
    bool provisional = false;
    bool trigger = false;
  };
  struct Provisional {
    int slot;
    const Collider2D* a;
    const Collider2D* b;
  };
  struct Event {
    bool enter;
    bool trigger;
    Collider2D* a;  // null once freed
    Collider2D* b;
    Vector2 velocityA, velocityB;  // before the solver
    Vector2 point, normal;         // normal from a towards b
  };

  int Find(const Collider2D* a, const Collider2D* b) const;
  int Add(Collider2D* a, Collider2D* b);
  void Release(int slot);
  void Queue(Event&& e);
  void QueueExit(const Pair& p);
  void Deliver(const Event& e, bool sideA);

  std::vector<Pair> pairs_;
  std::vector<int> freeSlots_;
  std::vector<Provisional> provisional_;
  std::vector<Event> events_, delivering_;
};

}  // namespace engine
