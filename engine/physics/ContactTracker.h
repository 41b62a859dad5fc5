#pragma once
// Inside the physics world: the contact filter (the objects' current layers against the
// collision matrix) and the listener that turns Box2D's fixture contacts into one enter and one
// exit per pair of colliders, queued during the step and delivered after it.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;

class ContactTracker final : public b2ContactFilter, public b2ContactListener {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // While > 0, a pair whose last fixture contact ends waits for the next step before it counts
  // as an exit: the rebuilt fixtures usually touch again at once.
  int rebuilding = 0;

  // After a step: provisional exits that did not touch again become real.
  void ResolveProvisional();
  // Delivers the queued events to the components of both sides.
  void Dispatch();
  // Provisional pairs with `c` end at once (it left the simulation).
  void EndProvisional(const Collider2D* c);
  // Forgets every pair with `c` (freed without its callbacks).
  void Forget(const Collider2D* c);
  bool Touching(const Collider2D* a, const Collider2D* b) const;
  void Clear();

 private:
  struct Key {
    const Collider2D* a;
    const Collider2D* b;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      auto x = reinterpret_cast<uintptr_t>(k.a), y = reinterpret_cast<uintptr_t>(k.b);
      return std::hash<uintptr_t>()(x * 0x9E3779B97F4A7C15ull ^ (y + (x << 6) + (x >> 2)));
    }
  };
  struct Pair {
    int count = 0;  // fixture contacts touching
    bool provisional = false;
    bool trigger = false;
    Ref<Collider2D> a, b;
  };
  struct Event {
    bool enter;
    bool trigger;
    Ref<Collider2D> a, b;
    Vector2 velocityA, velocityB;  // before the solver
    Vector2 point, normal;         // normal from a towards b
  };

  static Key MakeKey(Collider2D* a, Collider2D* b) { return a < b ? Key{a, b} : Key{b, a}; }
  void QueueExit(const Pair& p);
  void Deliver(const Event& e, bool sideA);

  std::unordered_map<Key, Pair, KeyHash> pairs_;
  std::vector<Key> provisional_;
  std::vector<Event> events_, delivering_;
};

}  // namespace engine
